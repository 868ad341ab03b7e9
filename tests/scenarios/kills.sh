# The game is killed at random moments while it claims the daily gift and buys goods, offline. After each kill the
# books balance, and nothing that it had reported is lost. KILLS=200 makes a long run of it.
source "$(dirname "$0")/../support/processes.sh"

first_gold=10000000
price=300
gift_gold=(60 100 0 150 0 300 0)
first_day=$(date -u -d 2026-01-01 +%s)

date_of_day() {
    date -u -d "@$((first_day + $1 * 86400))" +%Y-%m-%dT12:00
}

# A day's gift and one purchase, each followed by a report from the frame after.
play_day() {
    printf '%s\n' "date $(date_of_day "$1")" \
        "open UISignView" "wait 0.1" "tap SignClick" "wait 0.02" "get SignData" "tap UISignView/Back" "wait 0.1" \
        "tap UIHall/Shop" "wait 0.3" "tap UIShop/Menu/Goods" "wait 1" "tap Good2/Buy" "wait 0.4" "tap BuyWindow/Buy" \
        "wait 0.02" "get PlayerData_goodsDatas_0_count" "key Escape down" "key Escape up" "gone BuyWindow" \
        "tap UIShop/Return" "wait 0.1"
}

day_of_stamp() {
    echo $((($(date -u -d "$1" +%s) - first_day) / 86400))
}

start_game player --fps 50
tell player "until UIHall" "put PlayerData_playerGold $first_gold" "wait 1"
mapfile -t lines < <(play_day 0)
tell player "${lines[@]}" >/dev/null
quit player

reported_day=0 reported_goods=1
for ((kill = 0; kill < ${KILLS:-8}; ++kill)); do
    start_game player --fps 50
    mapfile -t kept < <(tell player "get SignData" "get PlayerData_goodsDatas_0_count" "get PlayerData_playerGold")
    goods=${kept[1]}
    # Opening the gifts on the day after a week's last one starts a new week without a date, and the kill may have
    # fallen before that day's claim. The last claim then ended a week.
    if [[ -z ${kept[0]} ]]; then
        day=$((reported_day + (6 - reported_day % 7 + 7) % 7))
    else
        day=$(day_of_stamp "${kept[0]}")
    fi
    ((day >= reported_day && goods >= reported_goods)) || fail "day $reported_day with $reported_goods goods was lost"
    expected=$((first_gold - goods * price))
    for ((gift = 0; gift <= day; ++gift)); do ((expected += gift_gold[gift % 7])); done
    same "the gold after day $day and $goods goods" "$expected" "${kept[2]}"

    tell player "date $(date_of_day "$day")" "wait 1"
    for next in 1 2 3 4 5 6; do play_day $((day + next)); done >"$work/days"
    cat "$work/days" >&"${to[player]}"
    # Some reports, so that the kill falls anywhere among the days on a machine of any speed.
    for ((heard = 0, wanted = 1 + RANDOM % 6; heard < wanted; ++heard)); do
        read -r answer <&"${from[player]}" || fail "the game ended by itself"
        if ((heard % 2 == 0)); then reported_day=$(day_of_stamp "$answer"); else reported_goods=$answer; fi
    done
    sleep "0.0$((RANDOM % 3))$((RANDOM % 10))$((RANDOM % 10))"
    crash player
done
echo "$kill kills over $day days and $goods purchases"
