/*
 * Decides in fixed point which balls a stroke can reach, so that the answer does not hang on float
 * arithmetic during play. `OnInit` converts the shape once and must run before the first test;
 * later changes to the public fields have no effect.
 */
#include "lockstep/player/AreaDetectionTool.h"

#include "game/GameMgr.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/MiniKestovaData.h"

namespace Kestova {
namespace {

constexpr FixedPoint FullTurn = FixedPoint::Pi * 2;

FixedPoint Radians(float degrees) {
    return FixedPoint(degrees) * FixedPoint::Pi / 180;
}

FixedPoint ClockwiseFromUp(Fix64Vector2 direction, FixedPoint length) {
    // The square of a very short direction rounds to nothing.
    if (direction.X == 0 || length == 0) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where the arc cosine is not defined.
    const FixedPoint angle = FixedPoint::Acos(Clamp(direction.Y / length, -1, 1));
    // The arc cosine covers only half a turn, so directions to the left are counted back from the
    // full turn: (-1, 0) gives 90 degrees, which becomes 270.
    return direction.X < 0 ? FullTurn - angle : angle;
}

}  // namespace

void AreaDetectionTool::OnInit(MKFrameSync::Componet::FSTransform& tf, bool mirro) {
    m_tf = tf;
    fixRadius = FixedPoint(Radius);
    fixinnerRadius = FixedPoint(innerRadius);
    fixminAngle = Radians(minAngle);
    fixmaxAngle = Radians(maxAngle);
    fixposOffse = {posOffse.x, posOffse.y};
    if (!mirro) return;

    // Mirroring swaps the edges: 30 to 90 degrees turns into 330 and 270, and the minimum and
    // maximum restore the order that `Intersect` needs.
    const FixedPoint first = FullTurn - fixminAngle;
    const FixedPoint second = FullTurn - fixmaxAngle;
    fixminAngle = FixedPoint::Min(first, second);
    fixmaxAngle = FixedPoint::Max(first, second);
    fixposOffse.X = -fixposOffse.X;
}

bool AreaDetectionTool::Intersect(Fix64Vector2 target) const {
    const Fix64Vector2 direction = target - (m_tf->FSPosition() + fixposOffse);
    const FixedPoint distance = direction.Magnitude();
    if (distance < fixinnerRadius || distance > fixRadius) return false;
    const FixedPoint angle = ClockwiseFromUp(direction, distance);
    return fixminAngle < angle && angle <= fixmaxAngle;
}

std::vector<Ref<KestovaBehaviour>> AreaDetectionTool::AreaDetectionUpdate() const {
    std::vector<Ref<KestovaBehaviour>> inside;
    for (const Ref<KestovaBehaviour>& ball : GameMgr::Instance().GameData->ballList) {
        if (ball && Intersect(ball->BallPosition())) inside.push_back(ball);
    }
    return inside;
}

}  // namespace Kestova
