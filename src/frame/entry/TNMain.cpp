/*
 * Brings up the centres, then the services, then the first game, and afterwards pumps the services
 * every frame.
 */
#include "frame/entry/TNMain.h"

namespace Tonnel::Main {

void TNMain::OnCreate() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    GameCenter = std::make_unique<Core::GameCenter>();
    DataCenter = std::make_unique<Core::DataCenter>();
    if (services.start) services.start(*this);
    GameCenter->SwitchGame("Kestova");
}

void TNMain::OnFrame() {
    if (services.update) services.update(*this);
    // The action is taken out before it runs, so that one it sets itself is kept for the next
    // frame.
    std::exchange(DelayActin, nullptr)();
}

void TNMain::OnQuit() {
    if (services.quit) services.quit(*this);
}

Event<TNMain::GameState, TNMain::GameState>& TNMain::OnBackLogine() {
    struct Listeners : Event<GameState, GameState> {};
    return PerRun<Listeners>();
}

void TNMain::SetCurGameState(GameState state) {
    if (state == gameState) return;
    gameState = state;
    // `oriGameState` still holds the previous state here and catches up after the call.
    OnGameStateChange(oriGameState, state);
    oriGameState = gameState;
}

}  // namespace Tonnel::Main
