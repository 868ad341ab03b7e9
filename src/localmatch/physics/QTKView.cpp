/*
 * Pulls a node towards its physics body a little on each frame, so that the body's steps look
 * smooth. MoveTo and Rot skip the easing and need the body that Init finds.
 */
#include "localmatch/physics/QTKView.h"

#include "engine/render/Drawable.h"
#include "localmatch/physics/QTKObject.h"

namespace {

// Shares of what is left to go, per second.
constexpr float FollowRate = 20;
constexpr float TurnRate = 10;

Vector3 ShortestTurn(Vector3 from, Vector3 to) {
    const Vector3 turn = to - from;
    // Taking off whole turns leaves at most half a turn either way: from 350 to 10 the difference
    // is -340, which becomes 20.
    return turn - 360.0f * glm::round(turn / 360.0f);
}

}  // namespace

void QTKView::Init() {
    m_Obj = GetNode().GetComponent<QTKObject>();
}

void QTKView::DefaultViewBehaviour() {
    if (!m_Obj || m_Obj->IsStatic) return;
    Node& node = GetNode();
    node.SetPosition(Lerp(node.Position(), m_Obj->GetPos().ToVector3(), Time::Delta() * FollowRate));
    const Vector3 rotation = node.Rotation();
    node.SetRotation(Lerp(rotation, rotation + ShortestTurn(rotation, BodyRotation()), Time::Delta() * TurnRate));
}

void QTKView::MoveTo() {
    GetNode().SetPosition(m_Obj->GetPos().ToVector3());
}

void QTKView::Rot() {
    GetNode().SetRotation(BodyRotation());
}

Vector3 QTKView::BodyRotation() const {
    return {0, m_Obj->GetRot().ToFloat(), 0};
}

void QTKView::SetDrawn(bool drawn) {
    for (const Ref<Drawable>& drawable : GetNode().GetComponentsInChildren<Drawable>()) drawable->SetEnabled(drawn);
}
