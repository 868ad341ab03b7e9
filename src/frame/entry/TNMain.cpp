#include "frame/entry/TNMain.h"

namespace Tonnel::Main {

void TNMain::OnCreate() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    GameCenter = std::make_unique<Core::GameCenter>();
    DataCenter = std::make_unique<Core::DataCenter>();
    GameCenter->SwitchGame("Kestova");
}

void TNMain::OnFrame() {
    std::exchange(DelayActin, nullptr)();
}

void TNMain::SetCurGameState(GameState state) {
    if (state == gameState) return;
    gameState = state;
    OnGameStateChange(oriGameState, state);
    oriGameState = gameState;
}

}  // namespace Tonnel::Main
