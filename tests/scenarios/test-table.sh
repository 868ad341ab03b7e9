# Two developers sit down from the online test panel, without a room. Afterwards the usual way to a match still works.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/rooms.sh"

start_server --test-table
for name in ann bo; do
    start_game $name --real-time --set testInput=true
    tell $name "until UIHall 60" "wait 1" "key P down" "key P up"
done
begin ann "tap OnlineGame/LeftChair" "until UIGame 60"
begin bo "tap OnlineGame/RightChair" "until UIGame 60"
await ann
await bo
begin ann "wait 4" "tap ExitGameWindow" "wait 0.4" "tap ExitGame" "until UIHall 60"
# The one who stays wins, which raises his grading.
begin bo "until UIGameSettle/Continue 60" "wait 3" "tap UIGameSettle/Continue" "until UIGameOverGrading/Continue 60" \
    "wait 1" "tap UIGameOverGrading/Continue" "until UIHall 60"
await ann
await bo

meet ann bo
start_room ann bo
quit ann
quit bo
stop_server
