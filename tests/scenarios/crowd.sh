# A crowd from twelve other addresses holds connections to each port of the server, with heartbeats, a request a byte
# a second or nothing, and re-opens what is cut; an honest client from 127.0.0.1 is still answered. The full measure
# is `kestova-crowd --port N` against a running server: 3000 connections and 100 tries at each port.
source "$(dirname "$0")/../support/processes.sh"

# Each connection is a descriptor on both sides. The crowd is half as large again as what the server lets twelve
# addresses hold, under a smaller share where the limit on open files is low.
connections=1200
limit=$(ulimit -Hn)
[[ $limit == unlimited ]] || ((limit - 256 >= connections)) || connections=$((limit - 256))
per_address=$((connections / 18 < 64 ? connections / 18 : 64))
((per_address > 0)) || fail "$limit open files are too few for a crowd"

start_server --per-address "$per_address"
"$bin/kestova-crowd" --port "$port" --connections "$connections" --tries 30 --within 3 --needed 95
