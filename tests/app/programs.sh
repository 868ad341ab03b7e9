#!/usr/bin/env bash
# The programs as a user meets them: their help, their answers to bad input, and what they keep between runs.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0

complain() {
    echo "FAILED: $*"
    status=1
}

# refuses WORDS SCRIPT PROGRAM [ARGUMENT...]: it must fail with one line that has the words in it.
refuses() {
    local words=$1 script=$2 program=$3 said
    shift 3
    said=$("$bin/$program" "$@" 2>&1 <<<"$script") && complain "$program $* succeeded"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || complain "$program $* said: $said"
}

for program in kestova kestova-server kestova-drive kestova-bench kestova-floor kestova-lockstep kestova-sheet; do
    [[ $("$bin/$program" --help) == "usage: $program"* ]] || complain "$program has no help"
    refuses "unknown option --nonsense" "" $program --nonsense
done

touch file
refuses "neither en nor zh" "" kestova --lang fr
refuses "not a server's address" "" kestova --server host:99999
refuses "cannot use the data folder" "" kestova --data-dir file/below
refuses "not the first of three ports" "" kestova-server --port 65534
refuses "not a role" "" kestova-server --role referee
refuses "goes with --role game" "" kestova-server --platform 127.0.0.1
refuses "copy it from the data folder" "" kestova-server --role game --platform 127.0.0.1 --data-dir alone
refuses "cannot listen on nowhere" "" kestova-server --data-dir served --listen nowhere
refuses "cannot read nowhere" "" kestova-drive nowhere
refuses "-:2: tap Nothing" $'wait 0.1\ntap Nothing' kestova-drive --offline -
refuses "is covered by" $'open UIAwardView\nopen UIMessageBox\ntap UIAwardView/Confirm' kestova-drive --offline --skip-tutorial -
refuses "no field Nonsense" "" kestova-drive --offline --set Nonsense=1 -
refuses "Assets/Lost.scene" "" kestova-drive --scene Assets/Lost.scene -

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work
refuses "no display" "" kestova --data-dir unseen

"$bin/kestova-drive" --offline --data-dir kept - <<<"put PlayerData_playerGold 750"
[[ $("$bin/kestova-drive" --offline --data-dir kept - <<<"get PlayerData_playerGold") == 750 ]] || complain "a value was not kept"

exit $status
