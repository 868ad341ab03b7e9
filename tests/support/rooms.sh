# Takes two running games (see processes.sh) through the private rooms, by taps alone.

# signed_in NAME: a hall that opens more than a minute into the run would otherwise give way to the daily gift.
signed_in() {
    tell "$1" "put SignData $(date '+%F %T')"
}

# open_rooms NAME: from the hall to the choice between creating a room and joining one.
open_rooms() {
    signed_in "$1"
    tell "$1" "until UIHall 60" "wait 1" "tap UIHall/Fight" "until UIRoom/Main/Create"
}

# create_room NAME TITLE
create_room() {
    tell "$1" "tap UIRoom/Main/Create" "wait 0.1" "tap NamePanel/Field" "type $2" "tap NamePanel/Sure" \
        "until UIRoom/Inside 60"
}

# join_room NAME: the first in the list.
join_room() {
    tell "$1" "tap UIRoom/Main/Join" "until ListPanel/Room0 60" "tap Room0/Join" "until UIRoom/Inside 60"
}

# start_room HOST GUEST: returns when both have the match's screen.
start_room() {
    tell "$2" "tap Inside/Enter" "until Inside/ReadyTag 60"
    begin "$1" "until Inside/ReadyTag 60" "tap Inside/Enter" "until UIGame 60"
    begin "$2" "until UIGame 60"
    await "$1"
    await "$2"
}

# meet HOST GUEST: both from the hall into one new room, with the host in chair 0.
meet() {
    open_rooms "$1"
    open_rooms "$2"
    create_room "$1" Den
    join_room "$2"
}
