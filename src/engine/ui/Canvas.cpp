/*
 * Fits root canvases to the screen, converts points between screen and node space, and passes
 * canvas, group and clip settings into an `Appearance`. A root canvas is one with no other canvas
 * above it. It alone sets the scale, and conversions climb from a node until they reach it.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Engine {

bool Canvas::IsRoot() const {
    const Ref<Node> parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    Screen::OnResize().AddOnce({this, &Canvas::FitScreen});
    FitScreen();
}

void Canvas::FitScreen() {
    // Asked again because the node may have moved under another canvas since it subscribed.
    if (!IsRoot()) return;
    // A 1600 by 600 screen with an 800 by 600 reference has scale 1, so the canvas becomes 1600 by
    // 600 units. The axis with room to spare gets more units than the reference.
    GetNode().SetSize(Screen::Size() / ToScreen().xAxis.x);
    if (!camera) return;
    camera->halfHeight = GetNode().Size().y / 2;
    camera->GetNode().SetPosition({Vector2(GetNode().Position()), camera->GetNode().Position().z});
}

Placement Canvas::ToScreen() const {
    // The smaller ratio wins, so the whole reference area fits on the screen.
    const Vector2 room = Screen::Size() / reference;
    const float scale = std::min(room.x, room.y);
    return {{scale, 0}, {0, scale}, {Screen::Size() * 0.5f, 0}};
}

Placement Canvas::NodeToScreen(const Node& node) {
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    // The recursion ends here. The root canvas's own position is left out, as its origin maps to
    // the screen's centre.
    if (canvas && canvas->IsRoot()) return canvas->ToScreen();
    if (!node.Parent()) Fail("{} is on no canvas", node.Name());
    return NodeToScreen(*node.Parent()) * node.ToParent();
}

Vector2 Canvas::ScreenToLocal(const Node& node, Vector2 screen) {
    return NodeToScreen(node).Inverse().Point(screen);
}

Vector2 Canvas::LocalToScreen(const Node& node, Vector2 local) {
    return NodeToScreen(node).Point(local);
}

void Canvas::Affect(Appearance& appearance, int) const {
    // A scale of 0 means that no canvas has been applied yet. Nested canvases therefore change
    // only the sort order.
    if (appearance.canvasScale == 0) {
        appearance.placement = ToScreen();
        appearance.canvasScale = appearance.placement.xAxis.x;
        appearance.canvasDepth = camera ? camera->depth : INT32_MAX;
    }
    appearance.sortOrder = sortOrder.value_or(appearance.sortOrder);
}

void CanvasGroup::Affect(Appearance& appearance, int) const {
    appearance.alpha *= Clamp01(alpha);
    // Once one group has cleared this, a later one cannot set it again.
    appearance.blocksPointer &= blocksPointer;
}

void ClipRect::Affect(Appearance& appearance, int) const {
    const Rect own = appearance.placement.Enclosing(GetNode().LocalRect());
    // Nested clips can only shrink the area, and the first one is intersected with itself.
    if (appearance.canvasScale > 0) appearance.clip = own.Intersection(appearance.clip.value_or(own));
}

}  // namespace Engine
