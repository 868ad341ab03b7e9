/*
 * Files the scene's root under its key before `OnInte` runs, so that the game's own start code can
 * already look it up.
 */
#include "frame/entry/GameMainC.h"

#include "frame/entry/TNMain.h"

namespace Tonnel::Core {

using Main::TNMain;

void GameMainC::OnCreate() {
    TNMain::Instance->DataCenter->Set(Key(), this);
    OnInte();
}

void GameMainC::OnClearData() {
    TNMain::Instance->DataCenter->Remove(Key());
}

void GameMainC::GoTo(const std::string& name) {
    OnClearData();
    TNMain::Instance->GameCenter->SwitchGame(name);
}

}  // namespace Tonnel::Core
