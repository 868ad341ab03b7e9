#pragma once

#include "engine/Engine.h"

// What the game tells of the device: its network, its system and its screen.
namespace GameUtils {

/// What the host has found out about a notch: 1 for one, 0 for none, -1 when it has not looked.
inline int recordExternScreen = -1;

/// "WIFI", "4G" or "UnKnow".
std::string GetNetType();
/// Logs it too.
std::string GetOsVersion();
// This build knows neither.
inline std::optional<std::string> GetEnOperators() {
    return {};
}
inline std::optional<std::string> GetPlazaisFixationVersionLogin() {
    return {};
}
/// Whether the screen has a notch. A stored setting holds over what the host has found.
bool Flag_ExternScreen();

}  // namespace GameUtils
