# For scripts that play the real programs against one another. Source it with the programs' folder as $1. Everything
# is on loopback and free ports, lives under $work, and is stopped and removed when the script ends.
set -euo pipefail
bin=$(readlink -f "$1")
work=$(mktemp -d)
# The script may end in the middle of a command whose output is redirected.
exec {report}>&2
port=0
# By name: the process of each game and of the server, and the pipes to and from it.
declare -A process=() to=() from=()

finish() {
    local status=$? log
    ((${#process[@]} == 0)) || kill -KILL "${process[@]}" 2>/dev/null || true
    wait 2>/dev/null
    for log in "$work"/*.log; do
        [[ -f $log ]] || continue
        if ((status != 0)); then tail -v -n 25 "$log"; else grep -h 'failure:' "$log" || true; fi
    done >&"$report"
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM PIPE

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# same WHAT EXPECTED ACTUAL
same() {
    [[ $2 == "$3" ]] || fail "$1: expected \"$2\", but it is \"$3\""
}

# launch NAME COMMAND...
launch() {
    local name=$1 input output
    shift
    rm -f "$work/$name".{in,out}
    mkfifo "$work/$name".{in,out}
    (
        # Another's pipe that stayed open in here would never end.
        for input in "${to[@]}"; do exec {input}>&-; done
        exec "$@" <"$work/$name.in" >"$work/$name.out" 2>>"$work/$name.log"
    ) &
    process[$name]=$!
    exec {input}>"$work/$name.in" {output}<"$work/$name.out"
    to[$name]=$input
    from[$name]=$output
}

# quit NAME: a game ends by itself once its script does. Anything but a clean end fails.
quit() {
    local input=${to[$1]} output=${from[$1]} id=${process[$1]} status=0
    exec {input}>&-
    wait "$id" 2>/dev/null || status=$?
    exec {output}<&-
    unset "process[$1]" "to[$1]" "from[$1]"
    ((status == ${2:-0})) || fail "$1 ended with status $status"
}

# crash NAME: ends a game, or the server, without warning.
crash() {
    kill -KILL "${process[$1]}"
    quit "$1" 137
}

# start_server [OPTION...]
# The first start finds free ports and sets $port; a later one takes the same ports and data.
start_server() {
    launch server "$bin/kestova-server" --data-dir "$work/server" --port "$port" "$@"
    read -r _ _ _ _ port _ <&"${from[server]}" || fail "the server did not start"
}

stop_server() {
    kill "${process[server]}"
    quit server
}

# start_game NAME [OPTION...]: a driver on the data folder of that name, online if a server has been started.
start_game() {
    local name=$1 place=(--offline)
    shift
    ((port == 0)) || place=(--server "127.0.0.1:$port")
    launch "$name" "$bin/kestova-drive" --data-dir "$work/$name" "${place[@]}" --skip-tutorial "$@" -
}

# tell NAME COMMAND...: has the game carry out these lines, and prints what they print. A game stands still between
# its lines: to keep two running, `begin` on both and then `await` both.
tell() {
    begin "$@"
    await "$1"
}

begin() {
    local name=$1
    shift
    printf '%s\n' "$@" "put EndOfLines done." "get EndOfLines" >&"${to[$name]}"
}

await() {
    local line
    while read -r line <&"${from[$1]}"; do
        [[ $line != done. ]] || return 0
        echo "$line"
    done
    fail "$1 has ended"
}
