#include "rooms/private/UIRoom.h"

#include "game/GameMgr.h"
#include "rooms/private/GameRoomMgr.h"

using Kestova::GameMgr;

void UIRoom::OnCreate() {
    CreatBtn->onClick.Add(this, [this] { ShowPanel(roomName); });
    JoinBtn->onClick.Add(this, [this] { ShowPanel(Join); });
    close->onClick.Add(this, &UIRoom::OnReturn);
    GameRoomMgr::Ins().OnEnterRoom.Add(this, [this] { ShowPanel(Creat); });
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
