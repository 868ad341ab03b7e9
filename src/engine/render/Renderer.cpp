#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/TextureCache.h"

namespace Engine {
namespace {

/// Pixels from which it pays to spend a draw call on not blending.
constexpr float LargeArea = 100'000;
/// What shows through layers that together let through less than this share of it would change no colour by half a
/// level, and is left out. A layer is counted only where it lets through at most `MostLeaks`.
constexpr float MostThrough = 1.F / 512;
constexpr float MostLeaks = 1.F / 8;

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

/// The lower left and the upper right of the corners' positions.
std::pair<Vector2, Vector2> BoundsOf(std::span<const Vertex> corners) {
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return {low, high};
}

/// The corners of a quad are placed one by one, and what should lie on one line differs in the last bits.
constexpr float NearPoints = 1e-3F;

/// The pixels whose centres an upright rectangle surely holds, which are all that it fills.
std::optional<PixelRect> UprightPixels(std::span<const Vertex> corners) {
    const auto near = [](float one, float other) { return std::abs(one - other) <= NearPoints; };
    if (corners.size() != 4) return std::nullopt;
    const auto [low, high] = BoundsOf(corners);
    for (const Vertex& corner : corners) {
        const Vector2 point = corner.position;
        if ((!near(point.x, low.x) && !near(point.x, high.x)) || (!near(point.y, low.y) && !near(point.y, high.y)))
            return std::nullopt;
    }
    return PixelRect{glm::ceil(low + NearPoints - 0.5f), glm::ceil(high - NearPoints - 0.5f)};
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

/// Rows of the screen, from the lower up to the upper, in points.
struct RowSpan {
    float from = 0;
    float to = 0;

    bool IsEmpty() const { return to <= from; }
    RowSpan Intersection(RowSpan other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
};

/// What is left of the spans outside `cut`.
std::vector<RowSpan> Without(const std::vector<RowSpan>& spans, RowSpan cut) {
    if (cut.IsEmpty()) return spans;
    std::vector<RowSpan> left;
    for (const RowSpan& span : spans) {
        if (span.Intersection(cut).IsEmpty()) {
            left.push_back(span);
            continue;
        }
        if (span.from < cut.from) left.push_back({span.from, cut.from});
        if (cut.to < span.to) left.push_back({cut.to, span.to});
    }
    return left;
}

/// The rows across those columns that the covers over the polygon at `index` hide, alone or as layers. Few covers lie
/// over any one polygon, and fewer still are translucent.
template <typename Cover>
std::vector<RowSpan> HiddenRows(const std::vector<Cover>& covers, size_t index, float left, float right) {
    std::vector<const Cover*> over;
    std::vector<float> cuts;
    for (const Cover& cover : covers) {
        if (cover.index <= index || cover.left > left || cover.right < right) continue;
        over.push_back(&cover);
        cuts.insert(cuts.end(), {cover.rows.from, cover.rows.to});
    }
    std::ranges::sort(cuts);
    std::vector<RowSpan> hidden;
    for (size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        const RowSpan piece{cuts[cut], cuts[cut + 1]};
        if (piece.IsEmpty()) continue;
        float through = 1;
        for (const Cover* cover : over) {
            if (cover->rows.from <= piece.from && piece.to <= cover->rows.to) through *= cover->leaks;
        }
        if (through > MostThrough) continue;
        if (!hidden.empty() && hidden.back().to == piece.from) {
            hidden.back().to = piece.to;
        } else {
            hidden.push_back(piece);
        }
    }
    return hidden;
}

/// An upright quad whose picture is neither turned nor sheared in it, so that it can be cut into bands of rows.
struct Upright {
    /// The lower left and upper right corners.
    Vertex low, high;

    float ShareAt(float row) const {
        return low.share.y + (row - low.position.y) / (high.position.y - low.position.y) * (high.share.y - low.share.y);
    }

    /// The rows that show the picture's rows between these shares of its height.
    RowSpan RowsOf(Vector2 shares) const {
        if (shares.y <= shares.x) return {};
        // A quad that shows one row of its picture throughout, as an outline does, shows it in all its rows.
        if (high.share.y == low.share.y) {
            return shares.x <= low.share.y && low.share.y <= shares.y ? RowSpan{low.position.y, high.position.y}
                                                                      : RowSpan{};
        }
        const auto rowAt = [&](float share) {
            return low.position.y +
                   (share - low.share.y) / (high.share.y - low.share.y) * (high.position.y - low.position.y);
        };
        const RowSpan rows{std::min(rowAt(shares.x), rowAt(shares.y)), std::max(rowAt(shares.x), rowAt(shares.y))};
        return rows.Intersection({low.position.y, high.position.y});
    }

    std::array<Vertex, 4> Rows(RowSpan rows) const {
        const float lower = ShareAt(rows.from), upper = ShareAt(rows.to);
        return {Vertex{{low.position.x, rows.from}, {low.share.x, lower}},
                Vertex{{high.position.x, rows.from}, {high.share.x, lower}},
                Vertex{{high.position.x, rows.to}, {high.share.x, upper}},
                Vertex{{low.position.x, rows.to}, {low.share.x, upper}}};
    }
};

std::optional<Upright> UprightOf(std::span<const Vertex> corners) {
    constexpr float Points = NearPoints, Shares = 1e-5F;
    const auto near = [](float one, float other, float tolerance) { return std::abs(one - other) <= tolerance; };
    if (corners.size() != 4) return std::nullopt;
    const auto [low, high] = BoundsOf(corners);
    if (high.x - low.x <= Points || high.y - low.y <= Points) return std::nullopt;
    const auto cornerAt = [&](Vector2 position) {
        return std::ranges::find_if(corners, [&](const Vertex& corner) {
            return near(corner.position.x, position.x, Points) && near(corner.position.y, position.y, Points);
        });
    };
    const auto lowCorner = cornerAt(low), highCorner = cornerAt(high);
    if (lowCorner == corners.end() || highCorner == corners.end()) return std::nullopt;
    const Upright quad{{low, lowCorner->share}, {high, highCorner->share}};
    for (const Vertex& corner : corners) {
        const bool isLeft = near(corner.position.x, low.x, Points), isLower = near(corner.position.y, low.y, Points);
        if ((!isLeft && !near(corner.position.x, high.x, Points)) ||
            (!isLower && !near(corner.position.y, high.y, Points))) {
            return std::nullopt;
        }
        const Vector2 share{isLeft ? quad.low.share.x : quad.high.share.x,
                            isLower ? quad.low.share.y : quad.high.share.y};
        if (!near(corner.share.x, share.x, Shares) || !near(corner.share.y, share.y, Shares)) return std::nullopt;
    }
    return quad;
}

/// The rows of a slot's picture that need no blending.
Vector2 OpaqueRowsOf(const TextureCache::Slot& slot) {
    return slot.isOpaque ? Vector2{0, 1} : slot.opaqueRows;
}

}  // namespace

/// Rows that a later polygon draws over without letting anything through, across these columns.
struct Renderer::Cover {
    size_t index = 0;
    float left = 0;
    float right = 0;
    RowSpan rows;
    /// The share of what lies under it that shows through: none for an opaque one.
    float leaks = 0;
};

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

size_t Renderer::LargePictureBudget() {
    return TextureCache::LargeBudget();
}

size_t Renderer::MostLargePictures() {
    return TextureCache::MostLargeHeld();
}

void Renderer::Prepare(const DrawList& list, std::chrono::steady_clock::duration waiting) {
    glm::ivec2 screen;
    SDL_GetRendererOutputSize(target, &screen.x, &screen.y);
    textures->BeginFrame(list, FirstSeen(list, screen), std::chrono::steady_clock::now() + waiting);
}

int Renderer::Draw(const DrawList& list, int screenHeight) {
    glm::ivec2 screen;
    SDL_GetRendererOutputSize(target, &screen.x, &screen.y);
    const size_t firstSeen = FirstSeen(list, screen);
    const auto loadingStart = std::chrono::steady_clock::now();
    textures->BeginFrame(list, firstSeen);
    loading = std::chrono::steady_clock::now() - loadingStart;
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, 255);
    SDL_RenderClear(target);

    const std::vector<Cover> covers = Covers(list, firstSeen, screen);
    for (size_t index = firstSeen; index < list.polygons.size(); ++index) {
        const DrawList::Polygon& polygon = list.polygons[index];
        if (polygon.isArriving) continue;
        const TextureCache::Slot& slot = textures->Find(polygon);
        if (!slot.texture || slot.isClear) continue;
        Color color = polygon.color;
        if (textures->IsPremultiplied()) color = (color * color.a).WithAlpha(polygon.additive ? 0 : color.a);
        const SDL_Color bytes = ToBytes(color);
        const SDL_BlendMode blending = textures->BlendMode(polygon.additive);
        const bool isSolid = polygon.color.a >= 1 && !polygon.additive;
        const Vertex* corners = &list.vertices[polygon.firstVertex];
        const std::span drawn(corners, polygon.vertexCount);
        const auto quad = UprightOf(drawn);
        if (!quad) {
            const auto [low, high] = BoundsOf(drawn);
            std::vector<RowSpan> rows{{low.y, high.y}};
            const float right = std::min(high.x, static_cast<float>(screen.x));
            for (const RowSpan& hidden : HiddenRows(covers, index, std::max(low.x, 0.f), right)) {
                rows = Without(rows, hidden);
            }
            if (rows.empty()) continue;
            const bool covers = slot.isOpaque && isSolid && AreaOf(corners) > LargeArea;
            batch->Use(slot.texture, covers ? SDL_BLENDMODE_NONE : blending);
            batch->AddFan(corners, polygon.vertexCount, slot.area, bytes, static_cast<float>(screenHeight));
            continue;
        }

        // What a later polygon hides is left out, and the rows that let nothing through are not blended.
        const float left = std::max(quad->low.position.x, 0.f),
                    right = std::min(quad->high.position.x, static_cast<float>(screen.x));
        const float width = right - left;
        std::vector<RowSpan> shown{{quad->low.position.y, quad->high.position.y}};
        for (const RowSpan& hidden : HiddenRows(covers, index, left, right)) shown = Without(shown, hidden);
        const RowSpan opaque = isSolid ? quad->RowsOf(OpaqueRowsOf(slot)) : RowSpan{};
        std::vector<RowSpan> blended = shown;
        for (const RowSpan& span : shown) {
            const RowSpan solid = span.Intersection(opaque);
            if (solid.IsEmpty() || (solid.to - solid.from) * width <= LargeArea) continue;
            batch->Use(slot.texture, SDL_BLENDMODE_NONE);
            batch->AddFan(quad->Rows(solid).data(), 4, slot.area, bytes, static_cast<float>(screenHeight));
            blended = Without(blended, solid);
        }
        for (const RowSpan& span : blended) {
            batch->Use(slot.texture, blending);
            batch->AddFan(quad->Rows(span).data(), 4, slot.area, bytes, static_cast<float>(screenHeight));
        }
    }
    batch->Flush();
    return std::exchange(batch->calls, 0);
}

// Only large bands are worth looking for, and they are few.
std::vector<Renderer::Cover> Renderer::Covers(const DrawList& list, size_t firstSeen, glm::ivec2 screen) const {
    std::vector<Cover> covers;
    for (size_t index = firstSeen; index < list.polygons.size(); ++index) {
        const DrawList::Polygon& polygon = list.polygons[index];
        if (polygon.additive || polygon.isArriving) continue;
        const TextureCache::Slot& slot = textures->Find(polygon);
        if (!slot.texture) continue;
        const auto quad = UprightOf(std::span(list.vertices).subspan(polygon.firstVertex, polygon.vertexCount));
        if (!quad) continue;
        const auto add = [&](Vector2 shares, float leaks) {
            if (shares.y <= shares.x || leaks > MostLeaks) return;
            const Cover cover{index, std::max(quad->low.position.x, 0.f),
                              std::min(quad->high.position.x, static_cast<float>(screen.x)), quad->RowsOf(shares),
                              leaks};
            if ((cover.rows.to - cover.rows.from) * (cover.right - cover.left) > LargeArea) covers.push_back(cover);
        };
        if (polygon.color.a >= 1) add(OpaqueRowsOf(slot), 0);
        add(slot.denseRows, 1 - (1 - slot.leaks) * polygon.color.a);
    }
    return covers;
}

// A window over the whole screen would have the court drawn behind it for nothing, and a driver that draws in
// software pays for every pixel. What is hidden is also not waited for. Only what has been loaded before can cover, and
// only few large rectangles are looked at, for a cover is made of few.
size_t Renderer::FirstSeen(const DrawList& list, glm::ivec2 screen) const {
    constexpr size_t MostCovers = 8;
    const int smallestCover = screen.x * screen.y / 16;
    std::vector<PixelRect> covers;
    for (size_t index = list.polygons.size(); index-- > 0 && covers.size() < MostCovers;) {
        const DrawList::Polygon& polygon = list.polygons[index];
        // What a frame that is not drawn waits for is what the next drawn one shows.
        if (polygon.additive || polygon.color.a < 1 || (polygon.isArriving && !list.keepsLastPicture)) continue;
        if (!textures->IsOpaque(list, polygon)) continue;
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
