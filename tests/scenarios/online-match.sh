# Two players at different frame rates go from a room to the settlement, and play again over a bad network: late and
# lost frames, and a connection that is cut in mid-rally and before a result. Both must take the very same steps.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/rooms.sh"

# ask_relay LINE: sets $cuts and $resends.
ask_relay() {
    echo "$1" >&"${to[server]}"
    read -r cuts resends <&"${from[server]}"
}

# leave_settlement NAME: what comes between it and the hall depends on the result.
leave_settlement() {
    local tree
    tell "$1" "tap UIGameSettle/Continue" "gone UIGame"
    for _ in {1..20}; do
        tree=$(tell "$1" "wait 3" "tree")
        grep -qE '^ *(UIGameOverGrading|UISignView|UIUpGrade|UIAwardView)\b' <<<"$tree" || return 0
        tell "$1" "key Escape down" "key Escape up"
    done
    fail "$1 does not get back to the hall"
}

# play_out PICTURE
play_out() {
    local name
    for name in ann bo; do
        begin "$name" "autoplay on" "until UIGameSettle 3000" "autoplay off" "wait 3" "shot $1-$name.png" "tree"
    done
    await ann >"$work/ann.tree"
    await bo >"$work/bo.tree"
    cmp "$work/ann.trace" "$work/bo.trace" || fail "the two devices took different steps"
    same "the winners" 1 "$(cat "$work"/{ann,bo}.tree | grep -cx ' *Win')"

    for name in ann bo; do leave_settlement "$name"; done
}

launch server "$bin/kestova-relay" "$work/server"
read -r relay port <&"${from[server]}" || fail "the server did not start"
start_game ann --trace "$work/ann.trace" --seed 1 --fps 144
start_game bo --trace "$work/bo.trace" --seed 2 --fps 50 --server "$relay:$port"

meet ann bo
start_room ann bo
play_out first

# They change chairs, in a new room: the first closed as its match ended.
meet bo ann
ask_relay spoil
start_room bo ann
play_out second
ask_relay count
same "the cuts" 3 "$cuts"
((resends > cuts)) || fail "no lost frame was asked for"

quit ann
quit bo
quit server
