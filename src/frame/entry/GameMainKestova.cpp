#include "frame/entry/GameMainKestova.h"

#include "frame/entry/TNMain.h"

namespace Tonnel::Core {

using Main::TNMain;

void GameMainKestova::OnInte() {
    Ins = this;
    Assets = TNMain::Instance->GameCenter->Assets.get();
    WinMgr = std::make_unique<MKBasic::UI::UIMgr>(Assets);
    AudioMgr = MKBasic::Common::AudioMgr::Create(Assets);
}

void GameMainKestova::OnClearData() {
    GameMainC::OnClearData();
    WinMgr->CloseAll(true);
}

}  // namespace Tonnel::Core
