/*
 * Keeps the server address for the run and derives the platform's content folders from it and from
 * the settings folder.
 */
#include "frame/helpers/gameutils/HotUpdate.h"

#include <filesystem>

#include "engine/platform/SettingsStore.h"

namespace GameUtils {
namespace {

constexpr std::string_view PlatformFolder = "Linux/";

struct HotUpdate {
    std::filesystem::path mHotSeverURL;
};

}  // namespace

void SetHotSeverURL(std::string_view url) {
    if (Contains(url, "http")) PerRun<HotUpdate>().mHotSeverURL = url;
}

std::string GetHotSeverURL() {
    // Joining paths adds a slash only where one is needed. Before an address is set, the result is
    // just "Linux/".
    return PerRun<HotUpdate>().mHotSeverURL / PlatformFolder;
}

std::string GetHotLocalPath() {
    return SettingsStore::Current().Folder() / "AssetBundles" / PlatformFolder;
}

std::string XAssetGetBundlePath(std::string_view bundleName) {
    const std::string folder = GetHotLocalPath();
    // Plain joining works because the folder ends in "/".
    return std::filesystem::is_regular_file(folder + std::string(bundleName)) ? folder : "";
}

}  // namespace GameUtils
