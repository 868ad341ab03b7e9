# Two games find each other by a broadcast on loopback, play a whole match alike, and can then play online.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/rooms.sh"
source "$(dirname "$0")/../support/lan.sh"

start_server
start_lan_game ann --trace "$work/ann.trace"
start_lan_game bo --trace "$work/bo.trace" --seed 2 --lang zh --size 1024x768
tell ann 'until UIHall' 'put PlayerData_name Ann é'
open_lan
tell ann 'shot modes.png' 'tap Host/Choose' 'until Chair0/Card' 'shot alone.png'
tell bo 'tap Join/Choose' 'wait 0.3' 'shot searching.png'
tell ann 'wait 1'
tell bo 'until Hosts/Entry' 'expect Entry/Name Ann é' 'shot hosts.png' 'tap Entry/Enter' 'wait 0.2'
play_until Room
tell ann 'shot host.png'
tell bo 'shot joiner.png' 'tap Chair1/Ready'
play_until UIGame

both 'autoplay on' 'wait 0.1'
tell bo 'shot match.png'
play_until UIGameSettle
both 'autoplay off' 'wait 4'
cmp "$work/ann.trace" "$work/bo.trace" || fail "the two devices have played different matches"
(($(cut -d' ' -f1 "$work/ann.trace" | uniq | wc -l) > 2)) || fail "the match had no rounds"
tell bo 'shot settlement.png'
same "wins" 1 $(($(both 'get PlayerData_StandingsData_winGameCounts' | paste -sd+)))

# A match's rewards may open windows on the way.
to_hall() {
    local turn
    for ((turn = 0; turn < 10; ++turn)); do
        tell "$1" 'key Escape down' 'key Escape up' 'wait 2'
        shows "$1" UIHall && ! shows "$1" 'UIUpGrade|UIAwardView' && return
    done
    fail "$1 does not get back to the hall"
}

to_hall ann
to_hall bo
meet ann bo
start_room ann bo
steps=$(wc -l <"$work/bo.trace")
for ((turn = 0; $(wc -l <"$work/bo.trace") < steps + 60; ++turn)); do
    ((turn < 5000)) || fail "the match online does not run"
    both 'wait 0.1'
done
quit ann
quit bo
