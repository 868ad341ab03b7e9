#pragma once

#include <string_view>

/// The templates of the backdrops that are loaded ahead of the screens that show them.
namespace SceneryPaths {

inline constexpr std::string_view Clubhouse = "Assets/Games/Kestova/Prefabs/SceneModel/SiteModel-Hall.prefab";
inline constexpr std::string_view Gym = "Assets/Games/Kestova/Prefabs/SceneModel/SiteModel-UIRole.prefab";

}  // namespace SceneryPaths
