# A platform server with game servers of their own processes: they register, each new match is seated on the least
# loaded, and one that dies or hangs leaves the list. With a count of game servers, tables and seconds after the
# programs' folder it is the load test instead, and prints the figures and what each server's process used:
# `game-servers.sh build/release/bin 4 2000 20`.
source "$(dirname "$0")/../support/processes.sh"
declare -A used
servers=${2:-3}
tables=${3:-6}
seconds=${4:-1}
is_load_test=$(($# > 1))

launch platform "$bin/kestova-server" --role platform --data-dir "$work/platform" --port 0
read -r _ _ _ _ port _ <&"${from[platform]}" || fail "the platform server did not start"

# start_game_server NAME KEY
start_game_server() {
    mkdir -p "$work/$1"
    cp "$2" "$work/$1/game-servers.key"
    launch "$1" "$bin/kestova-server" --role game --platform "127.0.0.1:$port" --data-dir "$work/$1" --port 0
    read -r _ <&"${from[$1]}" || fail "$1 did not start"
}

listed() {
    local line
    line=$("$bin/kestova-load" --platform "$port" --tables 0) || fail "the list could not be had"
    local ids=(${line#servers})
    echo "${#ids[@]}"
}

# await_listed COUNT: at most five seconds.
await_listed() {
    local try
    for try in {1..25}; do
        [[ $(listed) == "$1" ]] && return 0
        sleep 0.2
    done
    fail "the list has $(listed) game servers, not $1"
}

same "game servers before any registers" 0 "$(listed)"
for ((number = 1; number <= servers; ++number)); do start_game_server "game$number" "$work/platform/game-servers.key"; done
await_listed "$servers"
registered=$SECONDS

# The processor seconds that the process has used.
processor_seconds() {
    local fields
    read -ra fields <"/proc/$1/stat"
    echo "$(((fields[13] + fields[14]) / $(getconf CLK_TCK)))"
}

if ((is_load_test)); then
    for name in platform "${!process[@]}"; do used[$name]=$(processor_seconds "${process[$name]}"); done
    "$bin/kestova-load" --platform "$port" --tables "$tables" --seconds "$seconds" --threads "$servers" ||
        fail "the load failed"
    for name in "${!process[@]}"; do
        echo "${name}_cpu_seconds $(($(processor_seconds "${process[$name]}") - used[$name]))"
    done
    exit 0
fi

echo "someone else's secret, long enough to pass" >"$work/wrong.key"
start_game_server stranger "$work/wrong.key"
sleep 1.5
same "game servers after one without the secret tried" "$servers" "$(listed)"
crash stranger

"$bin/kestova-load" --platform "$port" --tables "$tables" --seconds "$seconds" >"$work/load.out" || fail "the load failed"
cat "$work/load.out" >&"$report"
shares=$(grep -c '^seated_on_server_' "$work/load.out")
same "servers that were given matches" "$servers" "$shares"
share=$(grep '^seated_on_server_' "$work/load.out" | cut -d' ' -f2 | sort -u | tr '\n' ' ')
((tables % servers != 0)) || same "matches on each server" "$((tables / servers)) " "$share"

lost=$(grep -o 'as game server [0-9]*' "$work/game1.log" | cut -d' ' -f4)
crash game1
await_listed "$((servers - 1))"
"$bin/kestova-load" --platform "$port" --tables 1 --seconds 1 >"$work/after.out" || fail "no match was seated after a loss"
! grep -q "^seated_on_server_$lost " "$work/after.out" || fail "a match was seated on the server that died"

# A server that hangs stops reporting its load.
kill -STOP "${process[game2]}"
await_listed "$((servers - 2))"
kill -KILL "${process[game2]}"
kill -CONT "${process[game2]}" 2>/dev/null || true
quit game2 137

# The one that is left is listed for as long as it reports, beyond any deadline for a logon.
sleep $((registered + 12 - SECONDS > 0 ? registered + 12 - SECONDS : 0))
same "game servers that go on reporting" "$((servers - 2))" "$(listed)"
