#!/usr/bin/env bash
# drive-online.sh PROGRAMS [OPTION...] SCRIPT: kestova-drive, against a fresh server of its own.
source "$(dirname "$0")/processes.sh"
shift
start_server
"$bin/kestova-drive" --server "127.0.0.1:$port" "$@"
stop_server
