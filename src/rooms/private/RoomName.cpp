/*
 * Turns the typed text into a request for a public room without a password: the text is trimmed,
 * an empty name or one that CheckName refuses gives a message, and any other goes to CreatRoom.
 */
#include "rooms/private/RoomName.h"

#include "game/GameMgr.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/private/RoomTexts.h"

void RoomName::OnCreate() {
    close->onClick.Add(this, [this] { GetNode().SetActive(false); });
    sure->onClick.Add(this, &RoomName::OnSure);
}

void RoomName::OnSure() const {
    const Kestova::GameMgr& game = Kestova::GameMgr::Instance();
    const std::string name(Trim(inputName->Value()));
    if (name.empty()) {
        game.MessageBox(Util::LoadLibrary(RoomTexts::EmptyName), {});
    } else if (!game.CheckName(name)) {
        game.MessageBox(Util::LoadLibrary(RoomTexts::BannedName), {});
    } else {
        GameRoomMgr::Ins().CreatRoom(name);
    }
}
