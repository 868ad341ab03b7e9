/*
 * Works out where a node lies, how it is turned and how large it is, from fields that are relative
 * to its parent. The stored position counts from the anchor point, so reading the local position
 * adds that point and setting it takes the point off again. World values come from recursion up
 * through the parents on each call, so a change to a parent shows at once in its descendants.
 */
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// The angle is folded into -180 to 180 first: 190 becomes -170 and faces away, while 270 becomes
// -90 and does not.
bool FacesAway(float angleAboutY) {
    return angleAboutY != 0 && std::abs(std::remainder(angleAboutY, 360.0f)) > 90;
}

}  // namespace

Vector3 Node::LocalPosition() const {
    return position + Vector3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vector3 local) {
    position = local - Vector3(AnchorPoint(), 0);
}

void Node::ResetLocal() {
    SetLocalPosition({});
    rotation = {};
    scale = Vector3(1);
}

Vector3 Node::Position() const {
    // Without a parent the anchor point is zero, so `position` is already the world position.
    return parent ? parent->LocalToWorld(LocalPosition()) : position;
}

void Node::SetPosition(Vector3 world) {
    SetLocalPosition(parent ? parent->WorldToLocal(world) : world);
}

Vector3 Node::Rotation() const {
    // Angles are summed axis by axis, and `SetRotation` subtracts the same sum.
    return parent ? parent->Rotation() + rotation : rotation;
}

void Node::SetRotation(Vector3 angles) {
    rotation = parent ? angles - parent->Rotation() : angles;
}

Vector3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Placement Node::ToParent() const {
    Placement placement{{scale.x, 0}, {0, scale.y}, LocalPosition()};
    if (rotation.z != 0) {
        const float cosine = std::cos(rotation.z * DegreesToRadians);
        const float sine = std::sin(rotation.z * DegreesToRadians);
        placement.xAxis = Vector2(cosine, sine) * scale.x;
        placement.yAxis = Vector2(-sine, cosine) * scale.y;
    }
    // A turn about y shows only as a mirror image, applied after the turn about z.
    if (FacesAway(rotation.y)) {
        placement.xAxis.x = -placement.xAxis.x;
        placement.yAxis.x = -placement.yAxis.x;
    }
    return placement;
}

Placement Node::ToWorld() const {
    return parent ? parent->ToWorld() * ToParent() : ToParent();
}

Vector2 Node::AnchorPoint() const {
    if (!hasRect || !parent || !parent->hasRect) return {};
    // With both anchors at 1 and the parent's pivot at 0.5, the share is 0.5, which is 100 units
    // in a parent 200 wide.
    const Vector2 share = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    return share == Vector2() ? share : share * parent->Size();
}

Rect Node::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot * size, (1.0f - pivot) * size};
}

Vector2 Node::Size() const {
    // Where the anchors differ, `sizeDelta` is added to the stretched part: -20 across a full
    // parent of 200 gives 180.
    if (anchorMin == anchorMax || !parent) return sizeDelta;
    return (anchorMax - anchorMin) * parent->Size() + sizeDelta;
}

void Node::SetSize(Vector2 size) {
    // The bracket is the part that comes from the parent, so a later resize of the parent still
    // changes the size.
    SetSizeDelta(size - (Size() - sizeDelta));
}

void Node::SetSizeDelta(Vector2 delta) {
    hasRect = true;
    sizeDelta = delta;
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    hasRect = true;
    anchorMin = min;
    anchorMax = max;
}

void Node::SetPivot(Vector2 share) {
    hasRect = true;
    pivot = share;
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

}  // namespace Engine
