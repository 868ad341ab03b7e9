#pragma once

#include "engine/Engine.h"

// Where downloaded content would come from and go, and the web pages that this build does not have.
namespace GameUtils {

inline constexpr std::string_view URLHead = "file://";
/// Customer service and registration, which this build does not have.
inline constexpr std::string_view KeFu, ZhuCe;

/// Ignores what is not a web address.
void SetHotSeverURL(std::string_view url);
// The folders of this platform's content, on the server and on the device. Both end in "/".
std::string GetHotSeverURL();
std::string GetHotLocalPath();
/// The local folder when it holds the bundle, otherwise empty.
std::string XAssetGetBundlePath(std::string_view bundleName);

}  // namespace GameUtils
