#include "engine/render/Renderer.h"

#include <cmath>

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
    textures->BeginFrame(list);
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, 255);
    SDL_RenderClear(target);

    for (const DrawList::Polygon& polygon : list.polygons) {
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

}  // namespace Engine
