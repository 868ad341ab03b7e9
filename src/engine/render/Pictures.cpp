#include "engine/render/Pictures.h"

#include <deque>
#include <memory>
#include <mutex>
#include <tuple>

#include <SDL_image.h>
#include <png.h>

#include "engine/assets/Content.h"
#include "engine/core/Failure.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Pictures are decoded on other threads while the game adds more.
std::mutex sourcesLock;

/// Adding to it moves no source.
std::deque<std::function<Bitmap()>>& Sources() {
    static std::deque<std::function<Bitmap()>> sources{[] { return Bitmap{1, 1, {255, 255, 255, 255}}; }};
    return sources;
}

// The largest pictures are full-screen backdrops of twice the reference canvas.
constexpr uint64_t LongestSide = 8192;
constexpr uint64_t MostPixels = 4096 * 4096;

}  // namespace

// Not through SDL, whose surfaces would cost two more copies, and share their formats between threads.
Bitmap Bitmap::Load(const std::string& path) {
    png_image file{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> closer(&file, png_image_free);
    if (png_image_begin_read_from_file(&file, Content::Locate(path).value_or(path).c_str())) {
        // The header's word is taken before the pixels are made room for.
        if (file.width > LongestSide || file.height > LongestSide || uint64_t{file.width} * file.height > MostPixels) {
            throw ContentError(fmt::format("{}: at {}x{} it is larger than a picture may be ({} pixels)", path,
                                           file.width, file.height, MostPixels));
        }
        file.format = PNG_FORMAT_RGBA;
        Bitmap bitmap{static_cast<int>(file.width), static_cast<int>(file.height)};
        bitmap.pixels.resize(static_cast<size_t>(file.width) * file.height * 4);
        if (png_image_finish_read(&file, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw ContentError(fmt::format("{}: {}", path, file.message));
}

void Bitmap::SavePng(const std::string& file) const {
    void* const bytes = const_cast<uint8_t*>(pixels.data());
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) Fail("cannot write {}: {}", file, SDL_GetError());
}

Vector2 Bitmap::OpaqueRows() const {
    const auto isOpaqueRow = [&](int y) {
        const uint8_t* pixel = At(0, y);
        for (const uint8_t* end = pixel + width * 4; pixel != end; pixel += 4) {
            if (pixel[3] != 255) return false;
        }
        return true;
    };
    int first = 0, last = 0;
    for (int y = 0; y < height;) {
        if (!isOpaqueRow(y)) {
            ++y;
            continue;
        }
        const int start = y;
        while (y < height && isOpaqueRow(y)) ++y;
        if (y - start > last - first) std::tie(first, last) = std::pair(start, y);
    }
    // Filtering repeats a texture's outermost rows beyond its edge, so no row is given up there.
    if (first > 0) ++first;
    if (last < height) --last;
    if (last <= first) return {0, 0};
    const auto share = [this](int row) { return 1 - static_cast<float>(row) / static_cast<float>(height); };
    return {share(last), share(first)};
}

PictureId Pictures::Add(std::function<Bitmap()> source) {
    const std::lock_guard lock(sourcesLock);
    Sources().push_back(std::move(source));
    return static_cast<PictureId>(Sources().size()) - 1;
}

Bitmap Pictures::Pixels(PictureId picture) {
    std::unique_lock lock(sourcesLock);
    const std::function<Bitmap()>& source = Sources().at(picture);
    lock.unlock();
    return source();
}

}  // namespace Engine
