/*
 * Registers the makers of the networked and LAN matches by kind of game, and gives the login its
 * two ways into the rooms.
 */
#include "app/Wiring.h"
#include "lockstep/lan/LanGameMgr.h"
#include "lockstep/online/OnlineGameMgr.h"
#include "net/login/NetCenter.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/table/GameList.h"
#include "rooms/table/GameRoom.h"

// GameRoomMgr holds its own copy of the kind, and the build stops if the two differ.
static_assert(GameRoomMgr::gameKind == OnlineGame::Define::OnlineGameDefine::KIND_ID);

void WireGameTables() {
    GameBase::AddGameBase(OnlineGame::Define::OnlineGameDefine::KIND_ID,
                          [] { return Ref<GameBase>(OnlineGame::OnlineGameMgr::Instance()); });
    GameBase::AddGameBase(GameBase::LanKind, [] { return Ref<GameBase>(LanGameMgr::Instance()); });
    NetCenter::OpenServerList = [] { GameList::Instance(); };
    NetCenter::IsGameLoggedOn = [] { return GameRoom::Current().IsGameLoginState; };
}
