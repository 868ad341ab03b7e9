# Two players meet in a room, with a picture of each state from both sides.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/rooms.sh"

start_server
start_game ann --real-time
start_game bo --real-time --lang zh --size 1024x768
signed_in ann
tell ann "until UIHall 60" "put PlayerData_playerGold 1200" "wait 1" "tap UIHall/Role" "wait 0.6" "tap UIRole/Role1" \
    "wait 0.2" "tap UIRole/Buy" "wait 1" "key Escape down" "key Escape up"
open_rooms ann
open_rooms bo
tell ann "shot main.png"
tell bo "tap Main/Join" "until ListPanel/NoRooms 60" "shot no-rooms.png" "key Escape down" "key Escape up" "gone ListPanel"
tell bo "tap Main/Create" "wait 0.1" "shot name.png" "tap NamePanel/Close"

create_room ann "Friday final"
tell ann "wait 0.3" "shot host-alone.png"
tell bo "tap Main/Join" "until ListPanel/Room0 60" "expect Room0 Friday final" "shot list.png" "tap ListPanel/Close"
join_room bo
tell bo "wait 0.3" "shot guest.png" "tap Inside/Enter" "until Seat1/ReadyTag 60" "shot guest-ready.png"
tell ann "until Seat1/ReadyTag 60" "wait 0.3" "shot host-with-guest.png" "tap Seat1/Kick" "until Seat1/WaitPart 60"
tell bo "until UIMessageBox 60" "wait 0.4" "shot kicked.png" "tap UIMessageBox/Close"

# The host goes, and comes back as the guest.
join_room bo
tell ann "until Seat1/Kick 60" "gone UILoading 60" "key Escape down" "key Escape up" "until Main/Create"
tell bo "until Seat1/HostTag 60"
join_room ann
tell ann "tap Inside/Role1" "until Seat0/Player10000 60" "gone UILoading 60" "wait 0.3" "shot other-role.png"
tell bo "until Seat0/Player10000 60" "wait 0.3" "shot new-host.png"

quit ann
quit bo
stop_server
