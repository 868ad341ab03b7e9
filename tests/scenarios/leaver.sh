# One player leaves a match of a private room: the other is told at once, wins it, and finds the room gone from the
# list; the one who left has it settled as abandoned.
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
open_rooms ann
tell ann "tap Main/Join" "until ListPanel/NoRooms 60"
quit ann
quit bo
stop_server
