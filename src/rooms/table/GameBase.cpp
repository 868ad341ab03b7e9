#include "rooms/table/GameBase.h"

#include "lockstep/lan/LanGameMgr.h"
#include "lockstep/online/OnlineGameMgr.h"

Ref<GameBase> GameBase::GetGameBase(uint16_t kind) {
    if (kind == OnlineGame::Define::OnlineGameDefine::KIND_ID) return OnlineGame::OnlineGameMgr::Instance();
    if (kind == LanKind) return LanGameMgr::Instance();
    return nullptr;
}

void GameBase::OnStartGameOver() {
    isOpen = true;
    OnStartOver();
}

void GameBase::CloseGame() {
    curGS.reset();
    isOpen = isResetGame = false;
}
