/*
 * Converts the control's position into the canvas's space, then moves the panel off it, either in
 * a given direction or to where FindRoom finds space. FindRoom measures from the canvas's centre
 * and uses the width and height set here, not the canvas's own size.
 */
#include "frame/widgets/UIToolTipData.h"

namespace {

/// A panel's centre stands off by its size over this, which is a little less than half of it.
constexpr float StandOffDivisor = 2.5f;

}  // namespace

Vector2 UIToolTipData::SetWindowPos(const Node& source, const Node& window, const Node& canvasRect, EDirectionType type,
                                    float directionDistance) const {
    // The pivots' difference moves the point within the control: for a control 100 wide with pivot
    // 0 and a panel with pivot 0.5, it moves 50 to the right.
    const Vector2 point =
        Vector2(canvasRect.WorldToLocal(source.Position())) + source.Size() * (window.Pivot() - source.Pivot());
    const Vector2 standOff = directionDistance + window.Size() / StandOffDivisor;
    switch (type) {
        case EDirectionType::None: return FindRoom(point, source.Size().x, window.Size());
        case EDirectionType::Top: return {point.x, point.y + standOff.y};
        case EDirectionType::Down: return {point.x, point.y - standOff.y};
        case EDirectionType::Left: return {point.x - standOff.x, point.y};
        case EDirectionType::Right: return {point.x + standOff.x, point.y};
    }
    return {1, 1};
}

Vector2 UIToolTipData::FindRoom(Vector2 point, float sourceWidth, Vector2 windowSize) const {
    const Vector2 edge = Vector2(width, hight) / 2.0f;
    const Vector2 outward(point.x > 0 ? 1 : -1, point.y > 0 ? 1 : -1);
    const float clearance = sourceWidth / 2 + offce.x;

    const bool fitsOutside = windowSize.x < std::abs(edge.x - std::abs(point.x) - clearance);
    // With a width of 1366, a control 100 wide at x = 400 and no gap, 683 - 400 - 50 = 233 remain
    // outside. A panel 200 wide goes there, to x = 550; one 300 wide goes inwards, to x = 200.
    const float beside = point.x + (fitsOutside ? outward.x : -outward.x) * (clearance + windowSize.x / 2);
    if (windowSize.y / 2 < edge.y - std::abs(point.y)) return {beside, point.y};

    const bool isNearMiddle = std::abs(point.x) < edge.x / 2;
    if (isNearMiddle) return {point.x, point.y - outward.y * (offce.y + windowSize.x / StandOffDivisor)};
    return {beside, outward.y * (edge.y - windowSize.y / 2)};
}
