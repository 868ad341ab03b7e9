#include "rooms/private/UIRoom.h"

#include "game/GameMgr.h"
#include "rooms/private/GameRoomMgr.h"

using Kestova::GameMgr;

// Offline the window says at once that no room can be had, and again at each try.
void UIRoom::OnCreate() {
    CreatBtn->onClick.Add(this, [this] {
        if (GameRoomMgr::Ins().SayIfUnreachable()) ShowPanel(roomName);
    });
    JoinBtn->onClick.Add(this, [this] {
        if (GameRoomMgr::Ins().SayIfUnreachable()) ShowPanel(Join);
    });
    close->onClick.Add(this, &UIRoom::OnReturn);
    GameRoomMgr::Ins().OnEnterRoom.Add(this, [this] { ShowPanel(Creat); });
    GameRoomMgr::Ins().SayIfUnreachable();
}

// The two small panels lie over the main one.
void UIRoom::ShowPanel(const Ref<Node>& panel) const {
    main->SetActive(panel != Creat);
    for (const Ref<Node>& other : {roomName, Join, Creat}) other->SetActive(other == panel);
}

void UIRoom::OnReturn() {
    if (OnRetrunCall) return OnRetrunCall();
    GameMgr::Instance().OpenHall();
    GameRoomMgr::Ins().CloseRoomUI();
    Close();
}
