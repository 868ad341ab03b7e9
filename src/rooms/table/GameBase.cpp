#include "rooms/table/GameBase.h"

Ref<GameBase> GameBase::GetGameBase(uint16_t) {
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
