/*
 * Turns drawing calls made in a node's own space into clipped screen polygons at the end of a draw
 * list. The shapes become convex polygons whose corners carry a position and a share of the
 * picture, and they all pass through `Add`, which places them on the screen, applies the item's
 * alpha and greyness, cuts them to the clip and stores them. The clip starts as the screen
 * narrowed by the item's own, and narrowing it affects only what is added afterwards. Polygons
 * keep the order of the calls, and an unseen one leaves nothing in the list.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// Each edge of the clip can add one corner.
struct Outline {
    // `at` is used to fill this, so a polygon with too many corners throws instead of writing past
    // the end.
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
        // Strictly less, so that a corner right on the line, already kept above, is not added a
        // second time.
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            // The picture's share moves along with the position, so that cutting a polygon does
            // not shift or stretch its picture.
            kept.corners.at(kept.count++) = {Lerp(from.position, to.position, share),
                                             Lerp(from.share, to.share, share)};
        }
    }
    return kept;
}

// Pairs each corner of `place` with the same corner of `part`, going round the rectangle so that
// the outline does not cross itself.
std::array<Vertex, 4> Corners(const Rect& place, const Rect& part) {
    return {{{place.min, part.min},
             {{place.max.x, place.min.y}, {part.max.x, part.min.y}},
             {place.max, part.max},
             {{place.min.x, place.max.y}, {part.min.x, part.max.y}}}};
}

/// Plain filtering skips pixels, and edges turn ragged, once a picture is drawn at less than half its size.
int HalvingsFor(const Sprite& sprite, Vector2 pixels) {
    // Picture pixels per screen pixel along each axis. A picture of 400 by 400 drawn at 100 by 150
    // gives 4 and about 2.67; the lesser decides, so it is halved once.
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

/// A convex polygon's corners, in the order of its winding.
using Corners2 = std::vector<Vector2>;

/// The part of a convex polygon on the left of the line from `from` to `to`. A corner cut on an edge is found the
/// same way from either of the two polygons that share the edge, so that they meet without a seam.
Corners2 KeepLeft(const Corners2& corners, Vector2 from, Vector2 to) {
    // Twice the signed area of the triangle from the line to the point: positive on the left, zero
    // on the line.
    const auto depth = [&](Vector2 point) {
        const Vector2 along = to - from, away = point - from;
        return along.x * away.y - along.y * away.x;
    };
    Corners2 kept;
    for (size_t index = 0; index < corners.size(); ++index) {
        Vector2 one = corners[index], other = corners[(index + 1) % corners.size()];
        if (depth(one) >= 0) kept.push_back(one);
        // Past this line exactly one end has a negative depth, so the division below cannot be by
        // zero.
        if ((depth(one) < 0) == (depth(other) < 0)) continue;
        // Neighbouring polygons run along a shared edge in opposite directions. Ordering its ends
        // by x, then y, gives both the same rounding, and the depths have to be taken again after
        // the swap.
        if (std::tie(other.x, other.y) < std::tie(one.x, one.y)) std::swap(one, other);
        const float oneDepth = depth(one), otherDepth = depth(other);
        kept.push_back(Lerp(one, other, oneDepth / (oneDepth - otherDepth)));
    }
    return kept;
}

// The sign tells the winding: positive for counter-clockwise with y upwards. The square (0,0),
// (1,0), (1,1), (0,1) gives 2.
float TwiceArea(std::span<const Vector2> corners) {
    float area = 0;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vector2& one = corners[index];
        const Vector2& other = corners[(index + 1) % corners.size()];
        area += one.x * other.y - other.x * one.y;
    }
    return area;
}

/// Counter-clockwise.
Corners2 Wound(std::span<const Vector2> corners) {
    Corners2 wound(corners.begin(), corners.end());
    // `KeepLeft` relies on this winding, as only then does a polygon's inside lie to the left of
    // each of its edges.
    if (TwiceArea(wound) < 0) std::ranges::reverse(wound);
    return wound;
}

}  // namespace

Painter::Painter(DrawList& list, const Stage::Item& item) : list(list), item(item), clip{{}, Screen::Size()} {
    if (item.appearance.clip) clip = clip.Intersection(*item.appearance.clip);
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& place, const Paint& paint, const Rect& part,
                         const Placement& within) {
    // This also keeps `HalvingsFor` from dividing by a size of zero.
    if (place.IsEmpty()) return;
    const Placement placement = item.appearance.placement * within;
    DrawList::Polygon polygon = PolygonOf(sprite, paint);
    if (sprite && part == Whole) polygon.halvings = HalvingsFor(*sprite, place.Size() * AxisLengths(placement));
    // A halved picture spreads further than its own clear margins.
    if (sprite && part == Whole && polygon.halvings == 0 && !sprite->shown.empty()) {
        // The sprite's `shown` polygons are given in shares, so each one serves both as the
        // position within `place` and as the spot in the picture.
        for (const std::vector<Vector2>& shares : sprite->shown) {
            std::array<Vertex, 8> corners;
            const size_t count = std::min(shares.size(), corners.size());
            for (size_t index = 0; index < count; ++index) corners[index] = {place.At(shares[index]), shares[index]};
            Add(polygon, std::span(corners.data(), count), placement);
        }
        return;
    }
    Add(polygon, Corners(place, part), placement);
}

// The rest of the picture is cut into one piece beyond each edge of `hidden`, between the rays from its middle
// through the edge's ends.
void Painter::DrawSpriteAround(const Sprite* sprite, const Rect& place, const Paint& paint,
                               std::span<const Vector2> hidden, std::span<const Vector2> outline) {
    DrawList::Polygon polygon = PolygonOf(sprite, paint);
    const Placement& placement = item.appearance.placement;
    if (sprite) polygon.halvings = HalvingsFor(*sprite, place.Size() * AxisLengths(placement));
    // Without a real polygon to leave out, or with a halved picture, the whole sprite is drawn.
    if (hidden.size() < 3 || polygon.halvings != 0) return DrawSprite(sprite, place, paint);

    const Corners2 inner = Wound(hidden);
    Vector2 middle(0);
    for (const Vector2& corner : inner) middle += corner / static_cast<float>(inner.size());
    // Further than any point of `place` is from the middle. For a place of 60 by 80 whose centre
    // is 30 away this is 130, while its farthest corner is at most 50 + 30 = 80 away.
    const float reach = glm::length(place.Size()) + glm::length(place.Center() - middle);
    const auto beyond = [&](Vector2 corner) {
        const Vector2 way = corner - middle;
        return corner + way * (reach / std::max(glm::length(way), 1e-6F));
    };
    std::vector<Corners2> outers;
    if (!outline.empty()) outers.emplace_back(outline.begin(), outline.end());
    for (const std::vector<Vector2>& part : outline.empty() && sprite ? sprite->shown : std::vector<Corners2>{}) {
        outers.emplace_back();
        for (const Vector2& share : part) outers.back().push_back(place.At(share));
    }
    if (outers.empty())
        outers.push_back({place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}});
    // A plain colour looks the same from any share.
    const auto corner = [&](Vector2 point) {
        // Derived from the position, so the picture lies where `DrawSprite` would have put it,
        // however the pieces are cut.
        return Vertex{point, sprite ? (point - place.min) / place.Size() : Vector2(0.5f)};
    };
    for (const Corners2& unwound : outers) {
        const Corners2 outer = Wound(unwound);
        for (size_t edge = 0; edge < inner.size(); ++edge) {
            const Vector2& from = inner[edge];
            const Vector2& to = inner[(edge + 1) % inner.size()];
            // Counter-clockwise like `inner`. The sides leading outwards are shared with the
            // neighbouring pieces.
            Corners2 piece{from, beyond(from), beyond(to), to};
            for (size_t side = 0; side < outer.size() && piece.size() >= 3; ++side) {
                // Cutting by each edge of a convex polygon in turn leaves the part inside all of
                // them.
                piece = KeepLeft(piece, outer[side], outer[(side + 1) % outer.size()]);
            }
            if (piece.size() < 3) continue;
            // A piece of many corners is drawn as a fan of smaller ones.
            constexpr size_t Most = 8;
            // Each fan repeats the first corner and the last one of the fan before, so no gap
            // opens between them. Ten corners become 0 to 7, then 0, 7, 8 and 9.
            for (size_t first = 1; first + 1 < piece.size(); first += Most - 2) {
                std::vector<Vertex> fan{corner(piece[0])};
                for (size_t index = first; index < std::min(piece.size(), first + Most - 1); ++index) {
                    fan.push_back(corner(piece[index]));
                }
                Add(polygon, fan, placement);
            }
        }
    }
}

bool Painter::IsSolid(const Paint& paint) const {
    return !paint.additive && paint.color.a * item.appearance.alpha >= 1;
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners, const Paint& paint) {
    Add(PolygonOf(sprite, paint), corners, item.appearance.placement);
}

void Painter::DrawPicture(PictureId picture, const Rect& place, Color color) {
    Add({.picture = picture, .color = color}, Corners(place, Whole), item.appearance.placement);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to) return;
    const Vector2 along = to - from;
    const Vector2 across = glm::normalize(Vector2(-along.y, along.x)) * width;
    // The placement maps a unit-long strip onto the line. From (0,0) to (10,0) at width 2,
    // `across` is (0,2), so the strip covers y from -1 to 1.
    DrawSprite(nullptr, {{0, -0.5f}, {1, 0.5f}}, {color}, Whole, {along, across, {from, 0}});
}

void Painter::Clip(const Rect& local) {
    // Intersecting means that a later call can narrow the clip but not widen it again.
    clip = clip.Intersection(item.appearance.placement.Enclosing(local));
}

float Painter::SpriteUnit() const {
    return item.appearance.canvasScale > 0 && !item.appearance.courtUnits ? 1 : 1 / Sprite::UnitsPerCourtUnit;
}

float Painter::LetterScale() const {
    // How much larger the node's height appears than at its normal scale. At a `spriteScale` of 2
    // and a y axis 3 long, growth is 1.5 and letters are rendered at 4.
    const float growth = AxisLengths(item.appearance.placement).y / item.spriteScale;
    return item.spriteScale * (growth > 2.2f ? 3 : growth > 1.25f ? 2 : 1);
}

Vector2 Painter::Snap(Vector2 local) const {
    const Placement& placement = item.appearance.placement;
    const float stray = glm::length(placement.xAxis - Vector2(item.spriteScale, 0)) +
                        glm::length(placement.yAxis - Vector2(0, item.spriteScale));
    if (stray > item.spriteScale * 0.001f) return local;
    const Vector2 screen = placement.Point(local);
    // The rounding is done in screen pixels and divided back into local units: at scale 2, a
    // screen position of 10.6 moves to 11 by adding 0.2.
    return local + (glm::round(screen) - screen) / item.spriteScale;
}

const Sprite* Painter::Shown(const Sprite* own) const {
    // The swap is meant for one drawable, so others drawn for the same item keep their own sprite.
    return item.appearance.swapped == item.drawable ? item.appearance.swappedSprite : own;
}

void Painter::Add(DrawList::Polygon polygon, std::span<const Vertex> corners, const Placement& placement) {
    polygon.color.a *= item.appearance.alpha;
    // Arriving items are listed even while fully transparent.
    if (polygon.color.a <= 0 && !item.appearance.isArriving) return;

    Outline outline;
    // Starts inside out, so that the first corner sets both ends.
    Rect reach{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vertex& corner : corners) {
        const Vector2 point = placement.Point(corner.position);
        outline.corners.at(outline.count++) = {point, corner.share};
        reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
    }
    if (reach.Intersection(clip).IsEmpty()) return;
    for (int axis = 0; axis < 2; ++axis) {
        // Only the clip edges that the polygon reaches past are cut, so one wholly inside keeps
        // its corners untouched.
        if (reach.min[axis] < clip.min[axis]) outline = Cut(outline, axis, clip.min[axis], 1);
        if (reach.max[axis] > clip.max[axis]) outline = Cut(outline, axis, clip.max[axis], -1);
    }
    if (outline.count < 3) return;

    polygon.grey |= item.appearance.grey;
    polygon.isArriving = item.appearance.isArriving;
    if (polygon.grey) {
        // The tint loses its hue too: (0.9, 0.3, 0.3) becomes 0.5 in each channel. The alpha
        // stays.
        const float lightness = (polygon.color.r + polygon.color.g + polygon.color.b) / 3;
        polygon.color = {lightness, lightness, lightness, polygon.color.a};
    }
    // Has to be read before the vertices are appended, as it is the index at which this polygon's
    // run begins.
    polygon.firstVertex = static_cast<int>(list.vertices.size());
    polygon.vertexCount = outline.count;
    list.polygons.push_back(polygon);
    list.vertices.insert(list.vertices.end(), outline.corners.begin(), outline.corners.begin() + outline.count);
}

}  // namespace Engine
