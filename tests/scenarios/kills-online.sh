# Online, the game is killed at random moments while it claims the daily gift, buys goods, levels a role with a drink
# and trains it, and now and then the server is killed first. After each kill the books balance: the gold is what the
# gifts brought less what the goods and the training cost, every drink is held or shows in the role's experience, and
# no day that the game had reported is lost. KILLS=200 SERVER_KILLS=50 makes a long run of it.
source "$(dirname "$0")/../support/processes.sh"

# The web side tells the day, and the gifts need the device's calendar: here it cannot be reached.
start_player() {
    start_game player --fps 50 --set WebUrl=http://127.0.0.1:0
}

first_gold=10000000
drink_price=40 drink_experience=40
gift_gold=(60 100 0 150 0 300 0)
# The experience of each of the role's levels but the last, where more is not taken.
level_experience=(60 95 140 195 260 335 420)
most_experience=0
for need in "${level_experience[@]}"; do ((most_experience += need)); done
# What each grade of the role costs, as the tables have it: gold, and goods as id:count. The goods are sold in the
# shop's cells, at these prices.
grade_gold=(0 200 400 700 1000 1400 1900 2500 3200 4000)
grade_goods=("" "11:1" "11:2 12:1" "12:2 13:1" "13:2 14:1" "14:2 15:1" "15:2 16:1" "15:3 16:2" "16:3 17:1" "16:4 17:3")
declare -A cell=([11]=Good4 [12]=Good5 [13]=Good6 [14]=Good7 [15]=Good8 [16]=Good9 [17]=Good10)
declare -A price=([11]=80 [12]=140 [13]=200 [14]=320 [15]=450 [16]=700 [17]=1200)
first_day=$(date -u -d 2026-01-01 +%s)

date_of_day() {
    date -u -d "@$((first_day + $1 * 86400))" +%Y-%m-%dT12:00
}

day_of_stamp() {
    echo $((($(date -u -d "$1" +%s) - first_day) / 86400))
}

buy() {
    printf '%s\n' "tap $1/Buy" "wait 0.4" "tap BuyWindow/Buy" "wait 0.02" "key Escape down" "key Escape up" "gone BuyWindow"
}

# play_day DAY LEVELS GRADE: the gift, reported by the frame after it, and a drink; when asked, a level with a drink,
# and the goods for a grade and the training to it.
play_day() {
    local need
    printf '%s\n' "date $(date_of_day "$1")" \
        "open UISignView" "wait 0.1" "tap SignClick" "wait 0.02" "get SignData" "tap UISignView/Back" "wait 0.1" \
        "tap UIHall/Shop" "wait 0.3" "tap UIShop/Menu/Goods" "wait 1"
    buy Good0
    for need in ${grade_goods[$3]}; do
        for ((count = 0; count < ${need#*:}; ++count)); do buy "${cell[${need%:*}]}"; done
    done
    printf '%s\n' "tap UIShop/Return" "wait 0.1"
    (($2 || $3)) || return 0
    printf '%s\n' "tap UIHall/Role" "wait 1"
    (($2)) && printf '%s\n' "tap AttributesTab" "wait 1" "tap AddExperience" "wait 0.5" "tap LevelUpWindow/Goods0" \
        "tap LevelUpWindow/UseOne" "wait 0.02" "key Escape down" "key Escape up" "gone LevelUpWindow"
    (($3)) && printf '%s\n' "tap TrainingTab" "wait 1" "tap Train" "wait 0.02"
    printf '%s\n' "key Escape down" "key Escape up" "until UIHall" "wait 0.5"
}

# list NAME FIELD...: each item of a stored list of the profile, its fields on one line.
list() {
    local key=PlayerData_$1 node field lines=()
    shift
    local count
    count=$(tell player "get ${key}_MaxId")
    for ((node = 0; node < ${count:-0}; ++node)); do
        for field in "$@"; do lines+=("get ${key}_${node}_$field"); done
    done
    ((${#lines[@]})) || return 0
    tell player "${lines[@]}" | paste -d ' ' $(printf -- '- %.0s' "$@")
}

# Reads the books of the game that has just started, and checks them.
check_books() {
    local kept id count type value need
    local -A held=() used_up=()
    mapfile -t kept < <(tell player "get SignData" "get PlayerData_playerGold")
    while read -r id count; do [[ -z $id ]] || held[$id]=$count; done < <(list goodsDatas id count)
    grade=0 experience=0
    while read -r type id value; do
        [[ $id == 20000 ]] || continue
        if ((type == 1)); then grade=$value; else
            local level=$((value / 1000000)) rest=$((value % 1000000)) step
            for ((step = 0; step < level; ++step)); do ((rest += level_experience[step])); done
            experience=$rest
        fi
    done < <(list GrowupData_growItems type id value)

    # Opening the gifts on the day after a week's last one starts a new week without a date, and the kill may have
    # fallen before that day's claim. The last claim then ended a week.
    if [[ -z ${kept[0]} ]]; then
        day=$((reported_day + (6 - reported_day % 7 + 7) % 7))
    else
        day=$(day_of_stamp "${kept[0]}")
    fi
    ((day >= reported_day)) || fail "day $reported_day was lost"
    ((experience % drink_experience == 0)) || fail "$experience experience is no number of drinks"
    drinks=${held[1]:-0} drunk=$((experience / drink_experience))
    local expected=$((first_gold - (drinks + drunk) * drink_price)) step
    for ((step = 1; step <= grade; ++step)); do
        ((expected -= grade_gold[step]))
        for need in ${grade_goods[$step]}; do ((used_up[${need%:*}] += ${need#*:})); done
    done
    for id in "${!price[@]}"; do ((expected -= (${held[$id]:-0} + ${used_up[$id]:-0}) * price[$id])); done
    for ((gift = 0; gift <= day; ++gift)); do ((expected += gift_gold[gift % 7])); done
    same "the gold after day $day with $drinks drinks held, $drunk drunk and grade $grade" "$expected" "${kept[1]}"
}

# A game or the server that may have ended by itself already.
end() {
    kill -KILL "${process[$1]}" 2>/dev/null || true
    local input=${to[$1]} output=${from[$1]}
    exec {input}>&- {output}<&-
    wait "${process[$1]}" 2>/dev/null || true
    unset "process[$1]" "to[$1]" "from[$1]"
}

start_server
start_player
tell player "until UIHall" "put PlayerData_playerGold $first_gold" "wait 1"
mapfile -t lines < <(play_day 0 1 1)
tell player "${lines[@]}" >/dev/null
quit player

kills=${KILLS:-10} server_kills=${SERVER_KILLS:-3}
reported_day=0 game_kills=0 servers_killed=0
for ((round = 0; round < kills + server_kills; ++round)); do
    start_player
    tell player "until UIHall" "wait 0.5" >/dev/null
    check_books

    tell player "date $(date_of_day "$day")" "wait 1" >/dev/null
    # The role stops taking drinks at its last level, where the books could no longer count them.
    levels_left=$(((most_experience - 1 - experience) / drink_experience))
    # Spread over the rounds, so that kills fall among all of them.
    levels=$((round % 4 == 0 && levels_left > 0))
    training=$((round % 20 == 3 && grade < ${#grade_gold[@]} - 1 ? grade + 1 : 0))
    play_day $((day + 1)) $levels $training >"$work/days"
    for next in 2 3 4 5 6; do play_day $((day + next)) 0 0; done >>"$work/days"
    cat "$work/days" >&"${to[player]}"
    # Kills of the server are spread among the game's, each at a moment of its own.
    if ((servers_killed < server_kills && (round % ((kills + server_kills) / server_kills) == 1))); then
        sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
        crash server
        ((++servers_killed))
        sleep "0.0$((RANDOM % 10))"
        end player
        start_server
        continue
    fi
    # Some reports, so that the kill falls anywhere among the days on a machine of any speed.
    for ((heard = 0, wanted = 1 + RANDOM % 4; heard < wanted; ++heard)); do
        read -r answer <&"${from[player]}" || fail "the game ended by itself"
        reported_day=$(day_of_stamp "$answer")
    done
    sleep "0.0$((RANDOM % 3))$((RANDOM % 10))$((RANDOM % 10))"
    crash player
    ((++game_kills))
done
start_player
tell player "until UIHall" "wait 0.5" >/dev/null
check_books
quit player
echo "$game_kills kills of the game and $servers_killed of the server over $day days, $drinks drinks held," \
    "$drunk drunk and grade $grade"
