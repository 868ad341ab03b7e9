# One player leaves a match of a private room: the other is told at once and wins it. The one who left is back in the
# hall without a settlement, and the empty room is gone from the list, for him as for a third.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/rooms.sh"

start_server
start_game ann --real-time
start_game bo --real-time
meet ann bo
start_room ann bo
tell ann "wait 3" "tap UIGame/ExitGameWindow" "wait 0.5" "tap UIGame/ExitGame" "gone UIGame 10"
tell bo "until UISimpleMsg 15" "expect UISimpleMsg so you win" "shot told.png" "until UIGameSettle 30" "wait 1" \
    "shot stayer.png" "expect UIGameSettle Victory"
tell ann "until UIHall 30"
open_rooms ann
tell ann "tap Main/Join" "until ListPanel/NoRooms 60"
start_game cy --real-time
open_rooms cy
tell cy "tap Main/Join" "until ListPanel/NoRooms 60" "shot list.png"
quit ann
quit bo
quit cy
stop_server
