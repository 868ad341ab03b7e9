/*
 * Keeps a body's outline, position and place in the world in step. The corners are stored turned
 * but relative to the position, so moving leaves them valid and only a turn recomputes them and
 * the bounds. Init must run first, as it fetches the shape and transform that the other methods
 * use.
 */
#include "localmatch/physics/QTKObject.h"

#include "localmatch/physics/PhysicsManager.h"
#include "localmatch/physics/QTKView.h"

using MKFrameSync::Componet::FSTransform;
using QTK::Physics::PhysicsManager;
namespace Outline = MKFrameSync::Math::Outline;

namespace {

// How many calls of `Move` it takes to cover one unit.
constexpr int FreeStepsPerUnit = 10;
constexpr int SlidingStepsPerUnit = 20;

}  // namespace

void QTKObject::Init() {
    bc = RequireSibling<QTKCollision>();
    tr = RequireSibling<FSTransform>();
    v = GetNode().GetComponent<QTKView>();
    bc->Init();
    tr->Init();
    if (v) v->Init();

    const QTKCollision::Corners corners = bc->GetColliderPos();
    vertexInit.assign(corners.begin(), corners.end());
    RotateVec(tr->Rot);
    CalcBoundings();
    // Joins last, so that the world meets the body with its outline and bounds ready.
    PhysicsManager::Instance().Join(*this);
}

void QTKObject::OnDestroy() {
    if (const Ref<PhysicsManager> world = PhysicsManager::Existing()) world->Leave(*this);
}

void QTKObject::RotateVec(FixedPoint degrees) {
    // Starting from the unturned corners keeps rounding errors from adding up over many turns.
    vertex = vertexInit;
    for (Fix64Vector2& corner : vertex) corner = Fix64Vector2::Rotate(corner, -degrees);
    Forward = Fix64Vector2::Rotate(initForward, -degrees);
}

void QTKObject::RotateTo(FixedPoint degrees) {
    if (tr->Rot == degrees) return;
    tr->Rot = degrees;
    RotateVec(degrees);
    CalcBoundings();
}

void QTKObject::CalcBoundings() {
    halfSize = Outline::HalfSize(vertex);
}

void QTKObject::Move(Fix64Vector2 direction) {
    if (IsStatic) Fail("静态物体不可移动");
    if (!IsCollisionAble) return;
    const bool slides = IsCollsioning && !IsTrigger;
    // A free body given (1, 0) advances 0.1 per call; a sliding one ignores the direction and
    // advances 0.05 along CollisionDir.
    const Fix64Vector2 step = slides ? CollisionDir.Nomalize() / SlidingStepsPerUnit : direction / FreeStepsPerUnit;
    tr->SetFSPosition(GetPos() + step);
    PhysicsManager::Instance().Move(*this);
}

void QTKObject::MoveTo(Fix64Vector2 position) {
    tr->SetFSPosition(position);
    if (v) v->MoveTo();
    PhysicsManager::Instance().Move(*this);
}

Fix64Vector2 QTKObject::Support(Fix64Vector2 direction) const {
    // For corners at ±2, ±1 and a position of (10, 0), the direction (1, 1) yields (12, 1).
    return Outline::FarthestCorner(vertex, direction) + GetPos();
}

void QTKObject::CalcCollisionDir(const QTKObject& other) {
    if (IsTrigger) return;
    // Where no contact direction is found, the previous one stays.
    CollisionDir = Outline::ContactDirection(other.vertex, GetPos() - other.GetPos(), Forward).value_or(CollisionDir);
}
