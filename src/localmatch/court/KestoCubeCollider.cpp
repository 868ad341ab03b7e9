/*
 * Watches one surface of the court for the served ball and reports the touch to the ball. OnStart
 * registers the surface with the match, and OnUpdate tests it until there is a contact, after
 * which isCollider keeps it quiet until ResetData.
 */
#include "localmatch/court/KestoCubeCollider.h"

#include "data/GameDefine.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/PlayerBehaviour.h"

using Kestova::EDirection;

namespace EXName {
namespace {

EDirection SideOf(const Ref<PlayerBehaviour>& striker) {
    if (!striker) return EDirection::None;
    return striker->GetChairType() == EPlayerChair::Right ? EDirection::Right : EDirection::Left;
}

}  // namespace

void KestoCubeCollider::OnStart() {
    if (!Collider) Collider = GetNode().GetComponent<Engine::Collider>();
    Bounds = Collider->WorldBounds();
    Kestova::GameMgr::Instance().EXGameData->AddKestoCollider(this);
}

void KestoCubeCollider::OnUpdate() {
    const MiniKestovaData& match = *Kestova::GameMgr::Instance().EXGameData;
    const Ref<KestovaBehaviour> ball = match.KestovaCode();
    if (isCollider || !Collider->GetNode().IsActive() || !match.IsServeBall || !ball) return;
    if (Key == GameDefine::BallNet && ball->IsComeNetBall()) return;

    // Only a surface with "Plane" in its key passes on the ball's clearance as a limit; the others
    // pass none.
    const float highest = Contains(Key, "Plane") ? ball->terrainClearance : INFINITY;
    Kestova::KestoColliderData contact;
    contact.Point = ball->FirstTouch(Collider->WorldBounds(), highest);
    // Set before the ball is told, so that a ResetData brought about by the report is not
    // overwritten.
    Intersects = isCollider = contact.Point.has_value();
    if (!Intersects) return;

    contact.Collider = this;
    contact.Direction = SideOf(ball->lastAttackPlayer);
    ball->ColliderEnter(contact);
}

}  // namespace EXName
