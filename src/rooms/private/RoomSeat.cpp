/*
 * Draws one seat from the room that GameRoomMgr holds. RefreshData remembers the chair, switches
 * the marks by that seat's player and hands his role to ShowRole, which replaces the figure only
 * when the role differs from the last one. The kick button acts on the remembered chair.
 */
#include "rooms/private/RoomSeat.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "game/GameMgr.h"
#include "game/view/PlayerHallAnim.h"
#include "rooms/private/GameRoomMgr.h"

using namespace Kestova;

void RoomSeat::RefreshData(int chair) {
    curchair = chair;
    const GameRoomMgr& rooms = GameRoomMgr::Ins();
    const RoomDetailInfo& room = rooms.m_roominfo;
    const std::optional<C_PlayerData>& player = room.roomplayersdata.at(chair);
    const bool isHost = player && room.IsHostChair(chair);
    const bool isGuest = player && !isHost;

    WaitPart->SetActive(!player);
    ModeMain->SetActive(player.has_value());
    PlayerName->SetText(player ? player->name : "");
    HostTag->SetActive(isHost);
    PlayerTag->SetActive(!isHost);
    PlayerTagSelect->SetActive(isGuest && room.readydata[chair]);
    btn_TickOut->GetNode().SetActive(isGuest && rooms.IsHost());
    // An empty seat leaves the figure alone, so a next player with the same role needs no new
    // load.
    if (player) ShowRole(player->roleid);
}

void RoomSeat::ShowRole(int kind) {
    // The kind is stored before it is looked up, so an unknown one removes the old figure and is
    // not searched for again.
    if (std::exchange(curroleid, kind) == kind) return;
    if (mode) mode->DestroyNow();
    // The kind is another device's word.
    const std::vector<XmlConfig::RoleXml>& roles = GameConfigMgr::GetAllRoleKind();
    if (std::ranges::find(roles, kind, &XmlConfig::RoleXml::kind) == roles.end()) return;

    mode = GameMgr::Instance()
               .Assets->Load<Template>(fmt::format(UIPathDefine::HallRolePath, kind))
               ->Instantiate(ModePart);
    mode->SetLocalPosition({0, 0, 3});
    mode->AddComponent<PlayerHallAnim>();
}

void RoomSeat::OnTickOutClick() const {
    GameRoomMgr& rooms = GameRoomMgr::Ins();
    if (rooms.IsHost()) rooms.RequestKickUser_Select(rooms.m_roominfo.userIds.at(curchair));
}
