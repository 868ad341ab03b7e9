#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Tonnel::Core {

/// Where a game keeps what the loader needs, by the game's name.
namespace Const {

inline constexpr std::string_view SettingPathFormat = "Assets/Games/{0}/GameSetting.asset";
inline constexpr std::string_view ScenePathFormat = "Assets/Games/{0}/GameMain.scene";

}  // namespace Const

/// A game's settings asset.
struct GameSetting {
    enum class ScreenOrientationEx { Portrait = 1, Landscape = 3 };

    static std::shared_ptr<GameSetting> Read(const std::string& path);

    void Fields(auto& field) {
        field("GameName", GameName);
        field("ScreenOrientation", ScreenOrientation);
        field("LoadingImge", LoadingImge);
        field("Preload", Preload);
    }

    /// As a phone's host wants it; 0 for none.
    int GetScreenOrientation() const;

    std::string GameName;
    ScreenOrientationEx ScreenOrientation = ScreenOrientationEx::Landscape;
    /// Without one the loading overlay stays hidden.
    Asset<Sprite> LoadingImge;
    /// Templates of what the game shows first, made ready while the overlay is up.
    std::vector<std::string> Preload;
};
ENUM_NAMES(GameSetting::ScreenOrientationEx, Portrait, Landscape)

}  // namespace Tonnel::Core
