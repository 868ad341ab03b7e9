/*
 * Fills the entry's table of callbacks, so that the frame layer can load tables, open the login,
 * start the game and show a message box through classes of the game above it. Nothing is made
 * here; the work waits until a callback is called.
 */
#include "app/Wiring.h"
#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "frame/config/ConfigMgr.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/popups/UIMessageBox.h"
#include "game/view/TransformData.h"

using Kestova::GameConfigMgr;
using Tonnel::Core::GameMainKestova;

void WireGameRoot() {
    GameMainKestova::Parts& parts = GameMainKestova::parts;
    parts.loadTables = [](Ref<AssetRoot> assets) {
        GameConfigMgr::LoadConfig(std::make_shared<MKBasic::Common::ConfigMgr>(std::move(assets)));
    };
    parts.openLogin = [](MKBasic::UI::UIMgr& windows) { windows.CreateUIByPath(UIPathDefine::UILogin); };
    parts.startGame = [](GameMainKestova& root) {
        Ref<Kestova::GameMgr> game = Kestova::GameMgr::Instance();
        // Set before OnInit, so that whatever runs during the initialisation already finds the
        // entry here.
        game->GameMain = &root;
        game->OnInit();
        root.ModelCameraTrans = std::make_shared<Kestova::TransformData>(root.ModelCamera->GetNode());
        return game;
    };
    parts.messageBox = [](MKBasic::UI::UIMgr& windows, const std::string& message, const std::string& title,
                          Action sureBack, Action cancleBack) {
        windows.CreateUIByPath<Kestova::UIMessageBox>(UIPathDefine::UIMessageBox)
            ->Init(message, title, std::move(sureBack), std::move(cancleBack));
    };
    // Looked up at each call, so the music table need not be there while the hooks are being
    // filled.
    parts.clickSound = [] { return GameConfigMgr::GameData->MusicConfig.At(Kestova::Music::Click)->path; };
    // Asked for at each call too, so that wiring does not touch the GameMgr.
    Util::RoutineHost = []() -> Component& { return Kestova::GameMgr::Instance(); };
}
