# A crowd from twelve other addresses holds connections to each port of the server, with heartbeats, a request a byte
# a second or nothing, and re-opens what is cut; an honest client from 127.0.0.1 is still answered. The full measure
# is `kestova-crowd --port N` against a running server: 3000 connections and 100 tries at each port.
source "$(dirname "$0")/../support/processes.sh"

# Each connection is a descriptor on both sides, and the crowd must outnumber what the server lets twelve addresses hold.
connections=1200
limit=$(ulimit -Hn)
[[ $limit == unlimited ]] || ((limit - 256 >= connections)) || connections=$((limit - 256))
((connections > 12 * 64)) || fail "a crowd of $connections cannot outnumber the places: raise the limit on open files"

start_server
"$bin/kestova-crowd" --port "$port" --connections "$connections" --tries 30 --within 3 --needed 95
