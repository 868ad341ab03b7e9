#pragma once

#include "engine/render/Camera.h"
#include "frame/audio/AudioMgr.h"
#include "frame/entry/GameMainC.h"
#include "frame/windows/UIMgr.h"

namespace Kestova {
class GameMgr;
struct TransformData;
}  // namespace Kestova

namespace Tonnel::Core {

/// The root of Kestova's scene. It makes the window and audio managers, loads the tables and starts the game.
class GameMainKestova final : public GameMainC {
public:
    void Fields(auto& field) { field("ModelCamera", ModelCamera); }

    std::string Key() const override { return "Kestova"; }
    void OnInte() override;
    void OnClearData() override;
    /// Starts the game root: at once when offline, otherwise after the first login.
    void AutoLoginInit();

    /// Opens the one message box, or fills the open one anew. A button is shown for each action that is given.
    void MessageBox(const std::string& message, const std::string& title, Action sureBack = {},
                    Action cancleBack = {}) const;
    void PlayClickAudio() const;

    static inline Ref<GameMainKestova> Ins;

    std::unique_ptr<MKBasic::UI::UIMgr> WinMgr;
    Ref<MKBasic::Common::AudioMgr> AudioMgr;
    Ref<AssetRoot> Assets;
    /// Looks at the court.
    Ref<Camera> ModelCamera;
    /// Where that camera rests.
    std::shared_ptr<Kestova::TransformData> ModelCameraTrans;

    /// What the root does with the tables, the game root and the pop-ups. Those live in higher folders, so the app
    /// fills this in before the first scene.
    struct Parts {
        /// Loads the tables from the root's assets.
        std::function<void(Ref<AssetRoot> assets)> loadTables;
        /// Opens the login window.
        std::function<void(MKBasic::UI::UIMgr& windows)> openLogin;
        /// Starts the game root, which it gives, and sets where the model camera rests.
        std::function<Ref<Kestova::GameMgr>(GameMainKestova& root)> startGame;
        std::function<void(MKBasic::UI::UIMgr& windows, const std::string& message, const std::string& title,
                           Action sureBack, Action cancleBack)>
            messageBox;
        /// The click's sound.
        std::function<std::string()> clickSound;
    };
    static inline Parts parts;

private:
    Ref<Kestova::GameMgr> mgr;
};

}  // namespace Tonnel::Core
