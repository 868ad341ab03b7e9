/*
 * Resizes pictures by blending neighbouring pixels, and writes them to disk. Each target pixel is
 * mapped back to a point in the source, which Sample reads there; sharing a picture comes down to
 * saving it at the given path.
 */
#include "frame/helpers/gameutils/Images.h"

namespace GameUtils {
namespace {

/// The point is in pixels from the upper left pixel's centre. Beyond the edges the edges go on.
Vector4 Sample(const Bitmap& source, Vector2 point) {
    const auto pixel = [&source](Vector2 at) {
        const uint8_t* bytes = source.At(Clamp(static_cast<int>(at.x), 0, source.width - 1),
                                         Clamp(static_cast<int>(at.y), 0, source.height - 1));
        return Vector4(bytes[0], bytes[1], bytes[2], bytes[3]);
    };
    // The fraction beyond the corner is the weight of the next pixel: at x = 1.25, pixel 1 counts
    // for 0.75 and pixel 2 for 0.25.
    const Vector2 corner = glm::floor(point);
    const auto row = [&](float y) { return Lerp(pixel({corner.x, y}), pixel({corner.x + 1, y}), point.x - corner.x); };
    return Lerp(row(corner.y), row(corner.y + 1), point.y - corner.y);
}

}  // namespace

Bitmap ScaleTexure(const Bitmap& source, int targetW, int targetH) {
    // Comes before the test for emptiness, so an empty picture asked for at its own size is
    // returned and does not fail.
    if (source.width == targetW && source.height == targetH) return source;
    if (source.pixels.empty() || targetW <= 0 || targetH <= 0) Fail("cannot scale from or to an empty picture");
    Bitmap scaled{targetW, targetH, std::vector<uint8_t>(static_cast<size_t>(targetW) * targetH * 4)};
    // From 2 pixels to 4 the step is 0.5, so the last column reads at 1.5; its right neighbour
    // would be pixel 2, which Sample clamps to 1.
    const Vector2 step = Vector2(source.width, source.height) / Vector2(targetW, targetH);
    for (int y = 0; y < targetH; ++y) {
        for (int x = 0; x < targetW; ++x) {
            // Rounded first because the cast to a byte cuts off the fraction.
            const Vector4 color = glm::round(Sample(source, Vector2(x, y) * step));
            for (int channel = 0; channel < 4; ++channel)
                scaled.At(x, y)[channel] = static_cast<uint8_t>(color[channel]);
        }
    }
    return scaled;
}

void SaveImage(const Bitmap& image, const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    image.SavePng(path);
}

void WeiXinShareIamge(const std::filesystem::path& fileURL, const Bitmap& image) {
    SaveImage(image, fileURL);
}

}  // namespace GameUtils
