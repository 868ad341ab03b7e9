#pragma once

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Pictures.h"

namespace Engine {
class Animator;
}

// The device, its files, and where downloaded content would come from and go.
namespace GameUtils {

inline constexpr std::string_view URLHead = "file://";
/// Customer service and registration, which this build does not have.
inline constexpr std::string_view KeFu, ZhuCe;
/// What the host has found out about a notch: 1 for one, 0 for none, -1 when it has not looked.
inline int recordExternScreen = -1;

/// An outline on the canvas, and the nodes that mark its corners.
struct PolygonColliderGroup {
    std::vector<Vector2> canvasPoint;
    std::vector<Ref<Node>> Point;
};

/// Ignores what is not a web address.
void SetHotSeverURL(std::string_view url);
// The folders of this platform's content, on the server and on the device. Both end in "/".
std::string GetHotSeverURL();
std::string GetHotLocalPath();
/// The local folder when it holds the bundle, otherwise empty.
std::string XAssetGetBundlePath(std::string_view bundleName);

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

/// Samples bilinearly.
Bitmap ScaleTexure(const Bitmap& source, int targetW, int targetH);
/// As PNG. It makes the folder.
void SaveImage(const Bitmap& image, const std::filesystem::path& path);
void WeiXinShareIamge(const std::filesystem::path& fileURL, const Bitmap& image);

bool IsHasAnimatorClips(const Animator& animator, std::string_view aniName);

}  // namespace GameUtils
