/*
 * Turns the engine's box into a fixed-point outline once, then answers support queries and picks
 * the way on after a contact. Later changes to the box go unseen until `Init` runs again.
 */
#include "game/fixed/FSBoxCollision.h"

#include "engine/scene/Collider.h"

namespace MKFrameSync::Componet {

void FSBoxCollision::Init() {
    const Ref<BoxCollider> box = RequireSibling<BoxCollider>();
    const Vector3 extents = box->WorldBounds().Extents();
    vertex = Math::Outline::Box(Fix64Vector2(extents.x, extents.z) + Fix64Vector2::Vector3ToFix64Vector2(box->center));
    // Reads `vertex`, so the outline must be set first.
    CalcBoundings();
    FSTransform = RequireSibling<Componet::FSTransform>();
}

Fix64Vector2 FSBoxCollision::Support(Fix64Vector2 direction) const {
    return Math::Outline::FarthestCorner(vertex, direction) + GetPos();
}

void FSBoxCollision::CalcCollisionDir(const FSCollision& other) {
    const Fix64Vector2 offset = GetPos() - other.GetPos();
    // When no case fits, the direction of the previous contact stays.
    CollisionDir = Math::Outline::ContactDirection(other.GetColliderPos(), offset, Forward).value_or(CollisionDir);
}

}  // namespace MKFrameSync::Componet
