#include "engine/render/TextureCache.h"

#include "engine/core/Failure.h"

namespace Engine {
namespace {

constexpr int PageSize = 2048;
constexpr int LargestShared = 520;
constexpr int ColumnWidth = 8;
/// How long a texture is kept after it was last drawn, and the least time between two repackings.
constexpr int64_t GraceFrames = 200;

Bitmap Halve(const Bitmap& source) {
    Bitmap half{(source.width + 1) / 2, (source.height + 1) / 2};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, source.width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                half.At(x, y)[channel] = (source.At(2 * x, 2 * y)[channel] + source.At(right, 2 * y)[channel] +
                                          source.At(2 * x, below)[channel] + source.At(right, below)[channel] + 2) /
                                         4;
            }
        }
    }
    return half;
}

/// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap WithMargin(const Bitmap& source) {
    Bitmap framed{source.width + 2, source.height + 2};
    framed.pixels.resize(static_cast<size_t>(framed.width) * framed.height * 4);
    for (int y = 0; y < framed.height; ++y) {
        const uint8_t* row = source.At(0, Clamp(y - 1, 0, source.height - 1));
        std::copy_n(row, 4, framed.At(0, y));
        std::copy_n(row, source.width * 4, framed.At(1, y));
        std::copy_n(row + (source.width - 1) * 4, 4, framed.At(framed.width - 1, y));
    }
    return framed;
}

/// True when no pixel lets anything through.
bool Prepare(Bitmap& bitmap, bool grey, bool premultiply) {
    bool isOpaque = true;
    for (size_t index = 0; index < bitmap.pixels.size(); index += 4) {
        uint8_t* pixel = &bitmap.pixels[index];
        if (grey) std::fill_n(pixel, 3, (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
        if (pixel[3] == 255) continue;
        isOpaque = false;
        for (int channel = 0; premultiply && channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
    }
    return isOpaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer) {
    isPremultiplied = SDL_SetTextureBlendMode(MakeTexture(1, 1).get(), BlendMode(false)) == 0;
}

SDL_BlendMode TextureCache::BlendMode(bool additive) const {
    if (!isPremultiplied) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Once the first page has overflowed, mostly with pictures of screens long gone, the pages are filled afresh. That is
// found out before drawing, since a frame that is spread over two pages takes many more draw calls.
void TextureCache::BeginFrame(const DrawList& list) {
    ++frame;
    for (const DrawList::Polygon& polygon : list.polygons) Find(polygon);
    const bool repacks = pages.size() > 1 && frame - lastRepack > GraceFrames;
    if (!repacks && frame % GraceFrames != 0) return;

    std::erase_if(entries, [&](const auto& entry) {
        return entry.second.own ? frame - entry.second.lastDrawn > GraceFrames : repacks;
    });
    if (!repacks) return;
    pages.clear();
    lastRepack = frame;
}

const TextureCache::Slot& TextureCache::Find(const DrawList::Polygon& polygon) {
    const auto [found, isNew] = entries.try_emplace(polygon.picture << 3 | polygon.halvings << 1 | int{polygon.grey});
    Entry& entry = found->second;
    entry.lastDrawn = frame;
    if (isNew) {
        Guarded([&] {
            Bitmap bitmap = Pictures::Pixels(polygon.picture);
            entry.slot.isOpaque = Prepare(bitmap, polygon.grey, isPremultiplied);
            for (int done = 0; done < polygon.halvings; ++done) bitmap = Halve(bitmap);
            Upload(entry, bitmap);
        });
    }
    return entry.slot;
}

void TextureCache::Upload(Entry& entry, const Bitmap& bitmap) {
    if (bitmap.width * bitmap.height > LargestShared * LargestShared ||
        std::max(bitmap.width, bitmap.height) > 2 * LargestShared) {
        entry.own = MakeTexture(bitmap.width, bitmap.height);
        SDL_UpdateTexture(entry.own.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        entry.slot.texture = entry.own.get();
        entry.slot.area = {{0, 0}, {1, 1}};
        return;
    }
    const Bitmap framed = WithMargin(bitmap);
    std::optional<SDL_Rect> place = pages.empty() ? std::nullopt : pages.back().Claim(framed.width, framed.height);
    if (!place) {
        pages.push_back({MakeTexture(PageSize, PageSize), std::vector<int>(PageSize / ColumnWidth)});
        place = pages.back().Claim(framed.width, framed.height);
    }
    entry.slot.texture = pages.back().texture.get();
    SDL_UpdateTexture(entry.slot.texture, &*place, framed.pixels.data(), framed.width * 4);

    const Vector2 corner(place->x + 1, place->y + 1);
    entry.slot.area = {corner / float{PageSize}, (corner + Vector2(bitmap.width, bitmap.height)) / float{PageSize}};
}

std::optional<SDL_Rect> TextureCache::Page::Claim(int width, int height) {
    const int columns = (width + ColumnWidth - 1) / ColumnWidth;
    auto best = filled.begin();
    int top = PageSize;
    for (auto first = filled.begin(); filled.end() - first >= columns; ++first) {
        const int below = *std::max_element(first, first + columns);
        if (below >= top) continue;
        top = below;
        best = first;
    }
    if (top + height > PageSize) return std::nullopt;
    std::fill_n(best, columns, top + height);
    return SDL_Rect{static_cast<int>(best - filled.begin()) * ColumnWidth, top, width, height};
}

TextureCache::Texture TextureCache::MakeTexture(int width, int height) const {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    if (!texture) Fail("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Engine
