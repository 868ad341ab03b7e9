# How ./play runs the game: with a server of its own that goes with it, unless there is one or none is needed.
source "$(dirname "$0")/../support/processes.sh"
play=("$(dirname "$0")/../../tools/with-own-server.sh" "$bin/kestova-drive" --skip-tutorial --data-dir "$work/game" -)

is_listening() {
    (: <>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
}

gold_after() {
    printf '%s\n' 'until UIHall' "$@" 'get PlayerData_playerGold' | KESTOVA_PORT=$port "${play[@]}" 2>>"$work/play.log"
}

start_server
gold_after 'put PlayerData_playerGold 7' >/dev/null
is_listening || fail "it stopped a server that was not its own"
stop_server

KESTOVA_PORT=$port "${play[@]}" --offline </dev/null
[[ ! -e $work/game/server ]] || fail "it started a server for a game that needs none"

same "gold on a new server" 0 "$(gold_after)"
gold_after 'put PlayerData_playerGold 750' >/dev/null
same "gold that was won in the last moment" 750 "$(gold_after)"
! gold_after 'tap Nothing' || fail "the game's failure was not passed on"
! is_listening || fail "it left its server running"

# Ending ./play ends the game, and then its server.
launch play env KESTOVA_PORT="$port" "${play[@]}"
tell play 'until UIHall' >/dev/null
is_listening || fail "it did not start its server"
kill -TERM "${process[play]}"
timeout 20 cat <&"${from[play]}" >/dev/null || fail "the game outlived ./play"
quit play 143
! is_listening || fail "it left its server running after it was ended"
