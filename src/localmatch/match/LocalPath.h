#pragma once

#include "engine/core/Strings.h"

namespace EXName {

/// The local match has its own players and screen, in a folder beside the networked match's.
inline std::string LocalPath(std::string_view path) {
    return Engine::Replace(path, "Prefabs/", "EXPrefabs/");
}

}  // namespace EXName
