#include "rooms/table/GameBase.h"

#include <map>

namespace {

std::map<uint16_t, GameBase::Maker>& Games() {
    static std::map<uint16_t, GameBase::Maker> games;
    return games;
}

}  // namespace

Ref<GameBase> GameBase::GetGameBase(uint16_t kind) {
    const auto game = Games().find(kind);
    return game == Games().end() ? nullptr : game->second();
}

void GameBase::AddGameBase(uint16_t kind, Maker game) {
    Games()[kind] = std::move(game);
}

void GameBase::OnStartGameOver() {
    isOpen = true;
    OnStartOver();
}

void GameBase::CloseGame() {
    curGS.reset();
    isOpen = isResetGame = false;
}
