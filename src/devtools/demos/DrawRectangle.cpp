/*
 * Draws a grid of rectangles and a line through recorded world points, each under its own switch
 * in the main config. The grid is laid out once at the start, so a later change of its size has no
 * effect, while the switches and the path are read at every draw.
 */
#include "devtools/demos/DrawRectangle.h"

#include "data/GameConfigMgr.h"
#include "engine/render/Painter.h"
#include "frame/helpers/Util.h"

using Kestova::GameConfigMgr;

namespace {

constexpr Vector2 ReferenceScreen{1366, 768};
constexpr float LineWidth = 1.5f;

struct Path {
    std::vector<Vector3> points;
};

}  // namespace

std::vector<Vector3>& DrawRectangle::path() {
    // No member holds the points, so all instances share one path.
    return PerRun<Path>().points;
}

// One more row and column than the reference screen holds.
void DrawRectangle::OnStart() {
    const glm::ivec2 size = GameConfigMgr::GameMainConfig().ScreenGridSize;
    // Keeps a zero out of the division below; the grid then stays empty.
    if (size.x < 1 || size.y < 1) return;
    // A 2 by 2 grid has cells of 683 by 384, and the loops make 3 by 3 rectangles of it.
    const Vector2 cell = ReferenceScreen / Vector2(size);
    for (int column = 0; column <= size.x; ++column) {
        for (int row = 0; row <= size.y; ++row) {
            const Vector2 corner = cell * Vector2(column, row);
            rects.push_back({corner, corner + cell});
        }
    }
}

void DrawRectangle::Draw(Painter& painter) {
    const Kestova::GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    if (tuning.DrawScreenGrid) {
        for (const Rect& rect : rects) drawRect(painter, rect);
    }
    if (!tuning.DrawScreenPath) return;
    const auto seen = [this](size_t point) { return Util::WordToCanvas(path()[point], GetNode()); };
    // Starts at the second point, as each line needs the one before it; fewer than two points draw
    // nothing.
    for (size_t point = 1; point < path().size(); ++point) {
        painter.DrawLine(seen(point - 1), seen(point), LineWidth, lineColor);
    }
}

void DrawRectangle::drawRect(Painter& painter, const Rect& rect) const {
    // The rectangles count from zero, so they are shifted to the corner of the node's own area.
    const Vector2 origin = GetNode().LocalRect().min;
    const std::array<Vector2, 4> corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    for (size_t side = 0; side < corners.size(); ++side) {
        // The remainder closes the outline: side 3 joins corner 3 to corner 0.
        painter.DrawLine(origin + corners[side], origin + corners[(side + 1) % corners.size()], LineWidth, rectColor);
    }
}
