#include "engine/render/Renderer.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/render/TextureCache.h"

namespace Engine {
namespace {

/// Pixels from which it pays to spend a draw call on not blending.
constexpr float LargeArea = 100'000;

SDL_Color ToBytes(Color color) {
    const auto byte = [](float level) { return static_cast<Uint8>(std::lround(Clamp01(level) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

float AreaOf(const Vertex* corners) {
    const Vector2 diagonal = corners[2].position - corners[0].position;
    return std::abs(diagonal.x * diagonal.y);
}

/// Pixels by their columns and rows, the last ones left out.
struct PixelRect {
    glm::ivec2 min;
    glm::ivec2 max;
};

/// The pixels whose centres an upright rectangle holds, which are all that it fills.
std::optional<PixelRect> UprightPixels(std::span<const Vertex> corners) {
    if (corners.size() != 4) return std::nullopt;
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    for (const Vertex& corner : corners) {
        const Vector2 point = corner.position;
        if ((point.x != low.x && point.x != high.x) || (point.y != low.y && point.y != high.y)) return std::nullopt;
    }
    return PixelRect{glm::ceil(low - 0.5f), glm::ceil(high - 0.5f)};
}

bool CoverTogether(std::span<const PixelRect> rects, glm::ivec2 screen) {
    std::vector<int> columns{0, screen.x}, rows{0, screen.y};
    for (const PixelRect& rect : rects) {
        columns.insert(columns.end(), {Clamp(rect.min.x, 0, screen.x), Clamp(rect.max.x, 0, screen.x)});
        rows.insert(rows.end(), {Clamp(rect.min.y, 0, screen.y), Clamp(rect.max.y, 0, screen.y)});
    }
    for (std::vector<int>* cuts : {&columns, &rows}) {
        std::ranges::sort(*cuts);
        cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    const auto isCovered = [&](glm::ivec2 pixel) {
        return std::ranges::any_of(rects, [&](const PixelRect& rect) {
            return glm::all(glm::greaterThanEqual(pixel, rect.min)) && glm::all(glm::lessThan(pixel, rect.max));
        });
    };
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
        for (size_t row = 0; row + 1 < rows.size(); ++row) {
            if (!isCovered({columns[column], rows[row]})) return false;
        }
    }
    return true;
}

}  // namespace

/// Triangles that share a texture and a blend mode.
class Renderer::Batch {
public:
    explicit Batch(SDL_Renderer* target) : target(target) {}

    void Use(SDL_Texture* newTexture, SDL_BlendMode newMode) {
        if (newTexture != texture || newMode != mode) Flush();
        texture = newTexture;
        mode = newMode;
    }

    void AddFan(const Vertex* corners, int count, const Rect& area, SDL_Color color, float screenHeight) {
        const int first = static_cast<int>(vertices.size());
        for (int index = 0; index < count; ++index) {
            const Vertex& corner = corners[index];
            const Vector2 point = area.At({corner.share.x, 1 - corner.share.y});
            vertices.push_back({{corner.position.x, screenHeight - corner.position.y}, color, {point.x, point.y}});
            if (index >= 2) indices.insert(indices.end(), {first, first + index - 1, first + index});
        }
    }

    void Flush() {
        if (indices.empty()) return;
        SDL_SetTextureBlendMode(texture, mode);
        SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
        ++calls;
    }

    int calls = 0;

private:
    SDL_Renderer* target;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Renderer* target)
    : target(target), textures(std::make_unique<TextureCache>(target)), batch(std::make_unique<Batch>(target)) {}

Renderer::~Renderer() = default;

int Renderer::Draw(const DrawList& list, int screenHeight) {
    glm::ivec2 screen;
    SDL_GetRendererOutputSize(target, &screen.x, &screen.y);
    const size_t firstSeen = FirstSeen(list, screen);
    textures->BeginFrame(list, firstSeen);
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, 255);
    SDL_RenderClear(target);

    for (const DrawList::Polygon& polygon : std::span(list.polygons).subspan(firstSeen)) {
        const TextureCache::Slot& slot = textures->Find(polygon);
        if (!slot.texture) continue;
        const Vertex* corners = &list.vertices[polygon.firstVertex];
        const bool covers = slot.isOpaque && polygon.color.a >= 1 && !polygon.additive && AreaOf(corners) > LargeArea;
        batch->Use(slot.texture, covers ? SDL_BLENDMODE_NONE : textures->BlendMode(polygon.additive));

        Color color = polygon.color;
        if (textures->IsPremultiplied()) color = (color * color.a).WithAlpha(polygon.additive ? 0 : color.a);
        batch->AddFan(corners, polygon.vertexCount, slot.area, ToBytes(color), static_cast<float>(screenHeight));
    }
    batch->Flush();
    return std::exchange(batch->calls, 0);
}

// A window over the whole screen would have the court drawn behind it for nothing, and a driver that draws in
// software pays for every pixel. What is hidden is also not waited for. Only what was loaded before can cover, and
// only few large rectangles are looked at, for a cover is made of few.
size_t Renderer::FirstSeen(const DrawList& list, glm::ivec2 screen) const {
    constexpr size_t MostCovers = 8;
    const int smallestCover = screen.x * screen.y / 16;
    std::vector<PixelRect> covers;
    for (size_t index = list.polygons.size(); index-- > 0 && covers.size() < MostCovers;) {
        const DrawList::Polygon& polygon = list.polygons[index];
        if (polygon.additive || polygon.color.a < 1) continue;
        const TextureCache::Slot* slot = textures->Held(polygon);
        if (!slot || !slot->isOpaque) continue;
        const auto pixels = UprightPixels(std::span(list.vertices).subspan(polygon.firstVertex, polygon.vertexCount));
        if (!pixels) continue;
        const glm::ivec2 size = pixels->max - pixels->min;
        if (size.x * size.y < smallestCover) continue;
        covers.push_back(*pixels);
        if (CoverTogether(covers, screen)) return index;
    }
    return 0;
}

}  // namespace Engine
