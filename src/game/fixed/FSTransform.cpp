/*
 * Keeps the logic position in fixed point and copies it to the node, at once or by easing, but
 * never back after `Init`.
 */
#include "game/fixed/FSTransform.h"

namespace MKFrameSync::Componet {
namespace {

constexpr float FollowSharePerFrame = 0.3f;

}  // namespace

void FSTransform::Init() {
    SetFSPosition(Fix64Vector2::Vector3ToFix64Vector2(GetNode().Position()));
}

void FSTransform::SetFSPosition(Fix64Vector2 position) {
    _fsposition = position;
    if (mShowType == ShowType::Direct) GetNode().SetPosition(Position());
}

void FSTransform::OnFrame() {
    if (mShowType != ShowType::Tween) return;
    // A gap of 1 shrinks to 0.7, then 0.49, counted in frames and not in time.
    GetNode().SetPosition(Lerp(GetNode().Position(), Position(), FollowSharePerFrame));
}

}  // namespace MKFrameSync::Componet
