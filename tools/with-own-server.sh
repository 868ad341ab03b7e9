#!/usr/bin/env bash
# with-own-server.sh GAME [OPTION...]: runs the game, and for as long the server that lies beside it, unless the game
# needs none or one runs already. KESTOVA_PORT moves both to another port.
set -euo pipefail
game=("$@")
server=("$(dirname "$1")/kestova-server")
port=${KESTOVA_PORT:-18001}

while shift && (($#)); do
    case $1 in
    --offline | --server | --help) exec "${game[@]}" ;;
    --data-dir) [[ -z ${2-} ]] || server+=(--data-dir "$2/server") ;;
    esac
done
game+=(--server "127.0.0.1:$port")

if (: <>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    exec "${game[@]}"
fi

# In a session of its own, so that it outlasts a Ctrl-C for as long as the game takes to save.
exec {said}< <(exec setsid "${server[@]}" --port "$port")
server_id=$!
trap 'kill "$server_id" 2>/dev/null && wait "$server_id" || true' EXIT
# Its first line says that it is listening. If it ends without one, it has said why.
read -r _ <&"$said"

# In the background, so that what ends this script ends the game first: it saves and quits at once. The game's own
# Ctrl-C is ignored there, and comes through this script instead.
"${game[@]}" <&0 &
game_id=$!
trap 'kill -TERM "$game_id" 2>/dev/null || true' INT TERM HUP
status=0
while wait "$game_id" || status=$?; kill -0 "$game_id" 2>/dev/null; do status=0; done
exit "$status"
