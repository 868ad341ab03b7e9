#include "engine/render/Glyphs.h"

#include <array>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/assets/Content.h"
#include "engine/core/Failure.h"

namespace Engine::Glyphs {
namespace {

/// Large enough that whole pixels measure a letter finely.
constexpr int MeasuringSize = 512;

struct Raster {
    /// White, to be tinted.
    Bitmap ToBitmap() const {
        Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(coverage.size() * 4, 255)};
        for (size_t index = 0; index < coverage.size(); ++index) bitmap.pixels[index * 4 + 3] = coverage[index];
        return bitmap;
    }

    glm::ivec2 size{0};
    std::vector<uint8_t> coverage;
    Rect extent;
};

class Face {
public:
    explicit Face(const std::string& path) : font(nullptr, TTF_CloseFont) {
        if (!TTF_WasInit()) TTF_Init();
        font.reset(TTF_OpenFont(Content::Locate(path).value_or(path).c_str(), MeasuringSize));
        if (!font) throw ContentError(fmt::format("{}: {}", path, TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(font.get(), letter) != 0; }

    float Advance(char32_t letter) {
        Choose(MeasuringSize, 0);
        int advance = 0;
        TTF_GlyphMetrics32(font.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    Raster Render(char32_t letter, int pixelSize, int outline) {
        Choose(pixelSize, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font.get(), letter, &left, nullptr, nullptr, &top, nullptr);
        // The surface is a whole line high, and grows by whatever the letter and its outline stand out.
        const Vector2 corner(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(font.get())) + outline);
        Choose(pixelSize, outline);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Blended(font.get(), letter, {255, 255, 255, 255}), SDL_FreeSurface);
        return surface ? Crop(*surface, corner) : Raster{};
    }

private:
    void Choose(int pixelSize, int outline) {
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font.get(), pixelSize);
        if (TTF_GetFontOutline(font.get()) != outline) TTF_SetFontOutline(font.get(), outline);
    }

    static uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
        if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
        return static_cast<const uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
    }

    /// The ink, with one clear pixel around it.
    static Raster Crop(const SDL_Surface& surface, Vector2 corner) {
        glm::ivec2 first(INT32_MAX), last(-1);
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (AlphaAt(surface, x, y) == 0) continue;
                first = glm::min(first, {x - 1, y - 1});
                last = glm::max(last, {x + 1, y + 1});
            }
        }
        if (last.x < 0) return {};

        const glm::ivec2 size = last - first + 1;
        std::vector<uint8_t> coverage;
        coverage.reserve(static_cast<size_t>(size.x) * size.y);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) coverage.push_back(AlphaAt(surface, x, y));
        }
        const Rect extent{corner + Vector2(first.x, -last.y - 1), corner + Vector2(last.x + 1, -first.y)};
        return {size, std::move(coverage), extent};
    }

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font;
    int size = MeasuringSize;
};

Face& FaceOf(Font font, char32_t letter) {
    static Face body("Assets/Fonts/Body.font");
    static Face title("Assets/Fonts/Title.font");
    if (font == Font::Title && title.Has(letter)) return title;
    if (body.Has(letter)) return body;
    // A name may be written in any script, and hold emoji. Opened only when such a letter first comes.
    static std::array<Face, 2> fallbacks{Face("Assets/Fonts/Arabic.font"), Face("Assets/Fonts/Symbols.font")};
    for (Face& fallback : fallbacks) {
        if (fallback.Has(letter)) return fallback;
    }
    return body;
}

uint64_t KeyOf(Font font, char32_t letter, int pixelSize = 0, int outline = 0) {
    return uint64_t{letter} << 32 | pixelSize << 16 | outline << 1 | static_cast<int>(font);
}

}  // namespace

float Advance(Font font, char32_t letter) {
    static std::unordered_map<uint64_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(KeyOf(font, letter));
    if (isNew) entry->second = FaceOf(font, letter).Advance(letter);
    return entry->second;
}

const Glyph& Find(Font font, char32_t letter, int pixelSize, int outlinePixels) {
    static std::unordered_map<uint64_t, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace(KeyOf(font, letter, pixelSize, outlinePixels));
    if (isNew) {
        // Kept, since a face serves one thread only and the pixels are asked for on any.
        Raster raster = FaceOf(font, letter).Render(letter, pixelSize, outlinePixels);
        entry->second.extent = raster.extent;
        entry->second.picture = Pictures::Add([raster = std::move(raster)] { return raster.ToBitmap(); });
    }
    return entry->second;
}

}  // namespace Engine::Glyphs
