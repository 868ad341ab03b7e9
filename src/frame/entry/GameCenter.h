#pragma once

#include "engine/Engine.h"
#include "frame/entry/GameSetting.h"

namespace Tonnel::Main {
class LoadWindow;
}

namespace Tonnel::Core {

/// Loads a game: its settings, its asset root and its scene, behind the loading overlay.
class GameCenter {
public:
    GameCenter();

    /// Does nothing for the game that is running.
    void SwitchGame(const std::string& name);

    /// Raised once per finished switch.
    static inline Event<> OnLoadGameOver;
    static inline bool IsLoadGameOver = false;

    std::optional<GameSetting> CurSetting;
    std::unique_ptr<AssetRoot> Assets;
    /// The game's tables were read from `Assets` while the overlay waited, and its scene need not read them.
    bool AreTablesRead = false;

private:
    Routine IESwitchGame(std::string name);
    void LoadSetting(AssetRoot& root, const std::string& name);
    void LoadGameOver();

    Ref<Main::LoadWindow> loadWin;
};

}  // namespace Tonnel::Core
