# Takes two games, ann and bo (see processes.sh), onto a local network that is only loopback.

# Hosts announce themselves on the number of the server's port, which no other test has. Without a server nobody listens.
start_lan_game() {
    start_game "$@" --fps 50 --set LanPort=0 --set LanTimeOut=600 --set "LanDiscoveryPort=$((port ? port : 19999))"
}

# both COMMAND...: a game that waits for the other must not outrun it, so they take turns.
both() {
    tell ann "$@"
    tell bo "$@"
}

# shows NAME NODE
shows() {
    tell "$1" tree | grep -E "^ *($2)$" >/dev/null
}

# play_until NODE
play_until() {
    local turn
    for ((turn = 0; turn < 2000; ++turn)); do
        shows ann "$1" && shows bo "$1" && return
        for _ in {1..10}; do both 'wait 0.06'; done
    done
    fail "$1 has not appeared"
}

open_lan() {
    both 'until UIHall' 'wait 1' 'tap UIHall/LanTest' 'wait 0.5'
}
