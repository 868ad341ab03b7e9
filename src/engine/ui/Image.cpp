/*
 * Draws an image in layers: `Place` settles the rectangle, clips crop it to the node or to a
 * straight fill, then the outline goes down and `DrawBody` covers it. A partial round fill leaves
 * that path early for `DrawSector`, without an outline. Positions are in the node's own space with
 * y upwards, while shares run from 0 to 1 over the sprite or the placed rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// Where an axis is cut into border, middle and border: on the screen, and in the sprite.
struct Cuts {
    std::array<float, 4> places;
    std::array<float, 4> shares;
};

// On an axis from 0 to 100 with borders of 10 and 20, a sprite length of 50 and no squeeze, the
// places are 0, 10, 80, 100 and the shares 0, 0.2, 0.6, 1. The squeeze changes only the places: a
// shrunk border still shows its whole part of the sprite.
Cuts CutAxis(float from, float to, float low, float high, float spriteLength, float squeeze) {
    return {{from, from + low * squeeze, to - high * squeeze, to}, {0, low / spriteLength, 1 - high / spriteLength, 1}};
}

// Borders that do not fit shrink alike on both axes, so round ends stay round.
void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& place, const Paint& paint) {
    const Insets& border = sprite.border;
    // The floor avoids a division by zero on an axis without borders. Borders of 20 and 20 in a
    // width of 30 give a squeeze of 0.75, so each takes 15 and the middle nothing; the cap of 1
    // keeps borders from growing in a large rectangle.
    const Vector2 needed = glm::max(Vector2(border.left + border.right, border.top + border.bottom), Vector2(1e-3f));
    const float squeeze = std::min({1.0f, place.Width() / needed.x, place.Height() / needed.y});
    const Cuts across = CutAxis(place.min.x, place.max.x, border.left, border.right, sprite.Size().x, squeeze);
    const Cuts up = CutAxis(place.min.y, place.max.y, border.bottom, border.top, sprite.Size().y, squeeze);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{across.places[column], up.places[row]}, {across.places[column + 1], up.places[row + 1]}};
            const Rect part{{across.shares[column], up.shares[row]}, {across.shares[column + 1], up.shares[row + 1]}};
            painter.DrawSprite(&sprite, cell, paint, part);
        }
    }
}

void DrawTiled(Painter& painter, const Sprite& sprite, const Rect& place, const Paint& paint) {
    // Rounded up, so the last tiles may overhang: a width of 100 takes four tiles of 30. The clip
    // that `Draw` sets for this fit cuts them off.
    const glm::ivec2 count = glm::ceil(place.Size() / sprite.Size());
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 corner = place.min + sprite.Size() * Vector2(column, row);
            painter.DrawSprite(&sprite, {corner, corner + sprite.Size()}, paint);
        }
    }
}

// In shares of the placed rectangle: a fill of 0.25 from the right gives x from 0.75 to 1. Partial
// round fills do not come here, as `Draw` sends them to `DrawSector`.
Rect FilledPart(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

/// What the eight shifted copies of a plain rectangle cover together, as one polygon: it differs from them only by a
/// sliver in each corner, and is drawn in an eighth of the time.
std::array<Vertex, 12> Surround(const Rect& place, float width) {
    // A copy shifted diagonally moves by this much on each axis, about 0.71 of the width.
    const float slant = width * std::cos(Pi / 4);
    const Vector2 low = place.min, high = place.max;
    const std::array<Vector2, 12> points{{{low.x, low.y - width},
                                          {high.x, low.y - width},
                                          {high.x + slant, low.y - slant},
                                          {high.x + width, low.y},
                                          {high.x + width, high.y},
                                          {high.x + slant, high.y + slant},
                                          {high.x, high.y + width},
                                          {low.x, high.y + width},
                                          {low.x - slant, high.y + slant},
                                          {low.x - width, high.y},
                                          {low.x - width, low.y},
                                          {low.x - slant, low.y - slant}}};
    std::array<Vertex, 12> corners;
    std::ranges::transform(points, corners.begin(), [](Vector2 point) { return Vertex{point, Vector2(0.5f)}; });
    return corners;
}

}  // namespace

void Image::Draw(Painter& painter) {
    const Sprite* shown = painter.Shown(sprite.get());
    const Rect place = Place(shown);
    if (fill <= 0 || place.IsEmpty()) return;
    if (fit == ImageFit::Cover || fit == ImageFit::Tile) painter.Clip(GetNode().LocalRect());

    const Paint paint{color, additive, grey};
    if (fill < 1 && (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise)) {
        DrawSector(painter, shown, place, paint);
        return;
    }
    if (fill < 1) {
        const Rect part = FilledPart(fillFrom, fill);
        // Clipped rather than resized, so the picture keeps its scale as the fill grows. The
        // outline is cut along with it.
        painter.Clip({place.At(part.min), place.At(part.max)});
    }
    // Takes the image's alpha too, so the outline fades along with the body.
    const Paint outlined{outlineColor * White.WithAlpha(color.a)};
    // What an opaque body hides of its outline is not drawn.
    const bool isSimple =
        fit != ImageFit::Tile &&
        (!shown || shown->border.left + shown->border.top + shown->border.right + shown->border.bottom <= 0);
    // Needs the sprite stretched in one piece, since its `solid` shares are mapped straight onto
    // the rectangle below; slices or tiles would put the opaque part elsewhere.
    const bool hidesOutline = outline > 0 && fill >= 1 && isSimple && painter.IsSolid(paint);
    // A plain colour's copies would each cover nearly all of the rectangle again.
    if (outline > 0 && !shown) {
        const std::array<Vertex, 12> around = Surround(place, outline);
        if (hidesOutline) {
            std::array<Vector2, 12> points;
            std::ranges::transform(around, points.begin(), [](const Vertex& corner) { return corner.position; });
            const Vector2 body[]{place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}};
            painter.DrawSpriteAround(nullptr, place, outlined, body, points);
        } else {
            painter.DrawPolygon(nullptr, around, outlined);
        }
    }
    std::vector<Vector2> solid;
    if (hidesOutline && shown) {
        for (const Vector2& share : shown->solid) solid.push_back(place.At(share));
    }
    constexpr int OutlineCopies = 8;
    for (int copy = 0; outline > 0 && shown && copy < OutlineCopies; ++copy) {
        const float angle = 2 * Pi * static_cast<float>(copy) / OutlineCopies;
        const Vector2 shift = Vector2(std::cos(angle), std::sin(angle)) * outline;
        const Rect shifted{place.min + shift, place.max + shift};
        if (solid.empty()) {
            DrawBody(painter, shown, shifted, outlined);
        } else {
            painter.DrawSpriteAround(shown, shifted, outlined, solid);
        }
    }
    DrawBody(painter, shown, place, paint);
}

// A 50 by 50 sprite in a 200 by 100 rectangle has room for 4 across and 2 up: `Fit` takes 2 and
// gives 100 by 100, `Cover` takes 4 and gives 200 by 200, which `Draw` crops. Both stay centred.
Rect Image::Place(const Sprite* shown) const {
    Rect rect = GetNode().LocalRect();
    if (!shown || (fit != ImageFit::Fit && fit != ImageFit::Cover)) return rect;
    const Vector2 room = rect.Size() / shown->Size();
    const float scale = fit == ImageFit::Fit ? std::min(room.x, room.y) : std::max(room.x, room.y);
    const Vector2 reach = shown->Size() * scale * 0.5f;
    return {rect.Center() - reach, rect.Center() + reach};
}

void Image::DrawBody(Painter& painter, const Sprite* shown, const Rect& place, const Paint& paint) const {
    // No sprite means no border, so `DrawSliced` is not reached with a null one.
    const Insets border = shown ? shown->border : Insets{};
    if (shown && fit == ImageFit::Tile) {
        DrawTiled(painter, *shown, place, paint);
    } else if (fit == ImageFit::Stretch && border.left + border.top + border.right + border.bottom > 0) {
        DrawSliced(painter, *shown, place, paint);
    } else {
        painter.DrawSprite(shown, place, paint);
    }
}

// One triangle per eighth of a turn, since none of those reaches round a corner.
void Image::DrawSector(Painter& painter, const Sprite* shown, const Rect& place, const Paint& paint) const {
    const auto rim = [&](float turn) {
        const float angle = 2 * Pi * (fillFrom == FillFrom::Clockwise ? turn : -turn);
        const Vector2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the edge of the square: no
        // turn gives the middle of the top, (0.5, 1), and an eighth clockwise gives the corner (1,
        // 1).
        const Vector2 share = 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
        return Vertex{place.At(share), share};
    };
    // A fill of 0.3 takes three triangles, the last from 0.25 to 0.3 of a turn.
    for (int eighth = 0; static_cast<float>(eighth) < fill * 8; ++eighth) {
        const float turn = static_cast<float>(eighth) / 8;
        const Vertex corners[] = {{place.Center(), Vector2(0.5f)}, rim(turn), rim(std::min(turn + 0.125f, fill))};
        painter.DrawPolygon(shown, corners, paint);
    }
}

Vector2 Image::PreferredSize(float) const {
    return sprite ? sprite->Size() : Vector2();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->Size());
}

}  // namespace Engine
