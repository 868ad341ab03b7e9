/*
 * Builds the scene's managers on the asset root that the game centre holds, reads the tables
 * unless the switch already did, then opens the login or starts the game root. The concrete steps
 * come from `parts`, whose functions are called here without a check and so must be set
 * beforehand.
 */
#include "frame/entry/GameMainKestova.h"

#include "engine/platform/SettingsStore.h"
#include "frame/entry/TNMain.h"
#include "frame/helpers/Util.h"

namespace Tonnel::Core {
namespace {

// Rows of the language table.
constexpr int NoticeText = 3002;
constexpr int SettingsSetAsideText = 3005;

}  // namespace

using Main::TNMain;

void GameMainKestova::OnInte() {
    Ins = this;
    Assets = TNMain::Instance->GameCenter->Assets.get();
    WinMgr = std::make_unique<MKBasic::UI::UIMgr>(Assets);
    AudioMgr = MKBasic::Common::AudioMgr::Create(Assets);
    if (!TNMain::Instance->GameCenter->AreTablesRead) parts.loadTables(Assets);
    if (TNMain::isOnlineGame) {
        parts.openLogin(*WinMgr);
    } else {
        AutoLoginInit();
    }
    // The log alone would leave the player wondering where his progress went.
    if (!Engine::SettingsStore::Current().DamagedCopy().empty()) {
        // The texts come from the tables and the box needs `WinMgr`, so this has to follow both.
        MessageBox(Util::LoadLibrary(SettingsSetAsideText), Util::LoadLibrary(NoticeText));
    }
}

void GameMainKestova::AutoLoginInit() {
    mgr = parts.startGame(*this);
}

void GameMainKestova::MessageBox(const std::string& message, const std::string& title, Action sureBack,
                                 Action cancleBack) const {
    parts.messageBox(*WinMgr, message, title, std::move(sureBack), std::move(cancleBack));
}

void GameMainKestova::PlayClickAudio() const {
    using namespace MKBasic::Common;
    AudioMgr->Play(parts.clickSound(), false, PlayType::OnShot, AudioType::effect);
}

void GameMainKestova::OnClearData() {
    // The base takes the root out of the `DataCenter`; the windows are this class's own to close.
    GameMainC::OnClearData();
    WinMgr->CloseAll(true);
}

}  // namespace Tonnel::Core
