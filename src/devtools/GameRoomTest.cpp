/*
 * Seats a developer at a given table of the online match, supplies two stock roles for it and
 * wires the panel's buttons. The server list must have arrived before a join; otherwise the join
 * only logs.
 */
#include "devtools/GameRoomTest.h"

#include "data/profile/GrowSysHelper.h"
#include "lockstep/wire/OnlineGameDefine.h"
#include "net/wire/LoginRecords.h"
#include "rooms/table/GameList.h"

namespace {

constexpr int LeftRole = 20000;
constexpr int RightRole = 10000;

Kestova::MatchSeat NewRole(int kind) {
    return {.roleid = kind, .roleData = GrowSysHelper::PlayValues(GrowSysHelper::GetRoleProperty(kind, 0, 0))};
}

}  // namespace

void GameRoomTest::JoinInRoom(uint16_t table, uint16_t chair) {
    const auto& kinds = GameList::Instance().kindRoomDic;
    const auto servers = kinds.find(OnlineGame::Define::OnlineGameDefine::KIND_ID);
    if (servers == kinds.end() || servers->second.empty()) return Log::Info("没有房间");
    HandleJionGame(servers->second.front().wServerID, table, chair);
}

Kestova::MatchSeats GameRoomTest::Seats() {
    // The left role comes first, and the order must be the same on both devices.
    return {NewRole(LeftRole), NewRole(RightRole)};
}

void GameRoomTest::OnSystemMessage(const CMD_CM_SystemMessage& notice) {
    GameRoom::OnSystemMessage(notice);
    // The base class has handled the notice by now, so the state tested is the one it left behind.
    if (CurState() == State::Kicked || HasGame()) Log::Info(notice.text);
}

void OnlineGameViewTest::OnCreate() {
    leftbt->onClick.Add(&LeftBT);
    rightbt->onClick.Add(&RightBT);
    close->onClick.Add(this, &UIBase::Close);
}
