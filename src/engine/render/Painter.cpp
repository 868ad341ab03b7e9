#include "engine/render/Painter.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// Each edge of the clip can add one corner.
struct Outline {
    std::array<Vertex, 16> corners;
    int count = 0;
};

/// The part on one side of an upright line.
Outline Cut(const Outline& outline, int axis, float limit, float side) {
    Outline kept;
    for (int index = 0; index < outline.count; ++index) {
        const Vertex& from = outline.corners[index];
        const Vertex& to = outline.corners[(index + 1) % outline.count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.corners.at(kept.count++) = from;
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            kept.corners.at(kept.count++) = {Lerp(from.position, to.position, share),
                                             Lerp(from.share, to.share, share)};
        }
    }
    return kept;
}

std::array<Vertex, 4> Corners(const Rect& place, const Rect& part) {
    return {{{place.min, part.min},
             {{place.max.x, place.min.y}, {part.max.x, part.min.y}},
             {place.max, part.max},
             {{place.min.x, place.max.y}, {part.min.x, part.max.y}}}};
}

/// Plain filtering skips pixels, and edges turn ragged, once a picture is drawn at less than half its size.
int HalvingsFor(const Sprite& sprite, Vector2 pixels) {
    const Vector2 reduction = sprite.Size() * sprite.pixelsPerUnit / pixels;
    const float least = std::min(reduction.x, reduction.y);
    return least > 4.2f ? 2 : least > 2.1f ? 1 : 0;
}

Vector2 AxisLengths(const Placement& placement) {
    return {glm::length(placement.xAxis), glm::length(placement.yAxis)};
}

DrawList::Polygon PolygonOf(const Sprite* sprite, const Paint& paint) {
    const PictureId picture = sprite ? sprite->picture : Pictures::Plain;
    return {.picture = picture, .grey = paint.grey, .additive = paint.additive, .color = paint.color};
}

}  // namespace

Painter::Painter(DrawList& list, const Stage::Item& item) : list(list), item(item), clip{{}, Screen::Size()} {
    if (item.appearance.clip) clip = clip.Intersection(*item.appearance.clip);
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& place, const Paint& paint, const Rect& part,
                         const Placement& within) {
    if (place.IsEmpty()) return;
    const Placement placement = item.appearance.placement * within;
    DrawList::Polygon polygon = PolygonOf(sprite, paint);
    if (sprite && part == Whole) polygon.halvings = HalvingsFor(*sprite, place.Size() * AxisLengths(placement));
    Add(polygon, Corners(place, part), placement);
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners, const Paint& paint) {
    Add(PolygonOf(sprite, paint), corners, item.appearance.placement);
}

void Painter::DrawPicture(PictureId picture, const Rect& place, Color color) {
    Add({.picture = picture, .color = color}, Corners(place, Whole), item.appearance.placement);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    if (from == to) return;
    const Vector2 along = to - from;
    const Vector2 across = glm::normalize(Vector2(-along.y, along.x)) * width;
    DrawSprite(nullptr, {{0, -0.5f}, {1, 0.5f}}, {color}, Whole, {along, across, {from, 0}});
}

void Painter::Clip(const Rect& local) {
    clip = clip.Intersection(item.appearance.placement.Enclosing(local));
}

float Painter::SpriteUnit() const {
    return item.appearance.canvasScale > 0 && !item.appearance.courtUnits ? 1 : 1 / Sprite::UnitsPerCourtUnit;
}

float Painter::LetterScale() const {
    const float growth = AxisLengths(item.appearance.placement).y / item.spriteScale;
    return item.spriteScale * (growth > 2.2f ? 3 : growth > 1.25f ? 2 : 1);
}

Vector2 Painter::Snap(Vector2 local) const {
    const Placement& placement = item.appearance.placement;
    const float stray = glm::length(placement.xAxis - Vector2(item.spriteScale, 0)) +
                        glm::length(placement.yAxis - Vector2(0, item.spriteScale));
    if (stray > item.spriteScale * 0.001f) return local;
    const Vector2 screen = placement.Point(local);
    return local + (glm::round(screen) - screen) / item.spriteScale;
}

const Sprite* Painter::Shown(const Sprite* own) const {
    return item.appearance.swapped == item.drawable ? item.appearance.swappedSprite : own;
}

void Painter::Add(DrawList::Polygon polygon, std::span<const Vertex> corners, const Placement& placement) {
    polygon.color.a *= item.appearance.alpha;
    if (polygon.color.a <= 0) return;

    Outline outline;
    Rect reach{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vertex& corner : corners) {
        const Vector2 point = placement.Point(corner.position);
        outline.corners.at(outline.count++) = {point, corner.share};
        reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
    }
    if (reach.Intersection(clip).IsEmpty()) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (reach.min[axis] < clip.min[axis]) outline = Cut(outline, axis, clip.min[axis], 1);
        if (reach.max[axis] > clip.max[axis]) outline = Cut(outline, axis, clip.max[axis], -1);
    }
    if (outline.count < 3) return;

    polygon.grey |= item.appearance.grey;
    if (polygon.grey) {
        const float lightness = (polygon.color.r + polygon.color.g + polygon.color.b) / 3;
        polygon.color = {lightness, lightness, lightness, polygon.color.a};
    }
    polygon.firstVertex = static_cast<int>(list.vertices.size());
    polygon.vertexCount = outline.count;
    list.polygons.push_back(polygon);
    list.vertices.insert(list.vertices.end(), outline.corners.begin(), outline.corners.begin() + outline.count);
}

}  // namespace Engine
