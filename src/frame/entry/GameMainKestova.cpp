#include "frame/entry/GameMainKestova.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "engine/platform/SettingsStore.h"
#include "frame/config/ConfigMgr.h"
#include "frame/entry/TNMain.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/popups/UIMessageBox.h"
#include "game/view/TransformData.h"

namespace Tonnel::Core {
namespace {

// Rows of the language table.
constexpr int NoticeText = 3002;
constexpr int SettingsSetAsideText = 3005;

}  // namespace

using Kestova::GameConfigMgr;
using Main::TNMain;

void GameMainKestova::OnInte() {
    Ins = this;
    Assets = TNMain::Instance->GameCenter->Assets.get();
    WinMgr = std::make_unique<MKBasic::UI::UIMgr>(Assets);
    AudioMgr = MKBasic::Common::AudioMgr::Create(Assets);
    GameConfigMgr::LoadConfig(std::make_shared<MKBasic::Common::ConfigMgr>(Assets));
    if (TNMain::isOnlineGame) {
        WinMgr->CreateUIByPath(UIPathDefine::UILogin);
    } else {
        AutoLoginInit();
    }
    // The log alone would leave the player wondering where his progress went.
    if (!Engine::SettingsStore::Current().DamagedCopy().empty()) {
        MessageBox(Util::LoadLibrary(SettingsSetAsideText), Util::LoadLibrary(NoticeText));
    }
}

void GameMainKestova::AutoLoginInit() {
    mgr = Kestova::GameMgr::Instance();
    mgr->GameMain = this;
    mgr->OnInit();
    ModelCameraTrans = std::make_shared<Kestova::TransformData>(ModelCamera->GetNode());
}

void GameMainKestova::MessageBox(const std::string& message, const std::string& title, Action sureBack,
                                 Action cancleBack) const {
    WinMgr->CreateUIByPath<Kestova::UIMessageBox>(UIPathDefine::UIMessageBox)
        ->Init(message, title, std::move(sureBack), std::move(cancleBack));
}

void GameMainKestova::PlayClickAudio() const {
    using namespace MKBasic::Common;
    const std::string& path = GameConfigMgr::GameData->MusicConfig.At(Kestova::Music::Click)->path;
    AudioMgr->Play(path, false, PlayType::OnShot, AudioType::effect);
}

void GameMainKestova::OnClearData() {
    GameMainC::OnClearData();
    WinMgr->CloseAll(true);
}

}  // namespace Tonnel::Core
