/*
 * Registers the private room screens with their list entries and seats. The strings follow the
 * class names to the letter, "CreatRoom" included.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "rooms/private/CreatRoom.h"
#include "rooms/private/RoomName.h"
#include "rooms/private/UIRoom.h"
#include "rooms/private/UIRoomList.h"

void AddPrivateRoomTypes() {
    using ComponentTypes::Add;
    Add<UIRoom>("UIRoom");
    Add<RoomName>("RoomName");
    Add<UIRoomList>("UIRoomList");
    Add<RoomListItem>("RoomListItem");
    Add<CreatRoom>("CreatRoom");
    Add<RoomSeat>("RoomSeat");
}
