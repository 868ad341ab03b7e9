#include "engine/render/Pictures.h"

#include <memory>

#include <SDL_image.h>

#include "engine/assets/Content.h"
#include "engine/core/Failure.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

std::vector<std::function<Bitmap()>>& Sources() {
    static std::vector<std::function<Bitmap()>> sources{[] { return Bitmap{1, 1, {255, 255, 255, 255}}; }};
    return sources;
}

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
    const Surface file(IMG_Load(Content::Locate(path).value_or(path).c_str()), SDL_FreeSurface);
    const Surface image(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    if (!image) throw ContentError(fmt::format("{}: {}", path, SDL_GetError()));
    const auto* first = static_cast<const uint8_t*>(image->pixels);
    return {image->w, image->h, {first, first + static_cast<ptrdiff_t>(image->pitch) * image->h}};
}

void Bitmap::SavePng(const std::string& file) const {
    void* const bytes = const_cast<uint8_t*>(pixels.data());
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) Fail("cannot write {}: {}", file, SDL_GetError());
}

PictureId Pictures::Add(std::function<Bitmap()> source) {
    Sources().push_back(std::move(source));
    return static_cast<PictureId>(Sources().size()) - 1;
}

Bitmap Pictures::Pixels(PictureId picture) {
    return Sources().at(picture)();
}

}  // namespace Engine
