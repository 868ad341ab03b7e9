#pragma once

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Pictures.h"

// Pictures that the game makes itself: scaled, saved and shared.
namespace GameUtils {

/// Samples bilinearly.
Bitmap ScaleTexure(const Bitmap& source, int targetW, int targetH);
/// As PNG. It makes the folder.
void SaveImage(const Bitmap& image, const std::filesystem::path& path);
void WeiXinShareIamge(const std::filesystem::path& fileURL, const Bitmap& image);

}  // namespace GameUtils
