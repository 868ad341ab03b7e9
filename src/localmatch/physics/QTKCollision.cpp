/*
 * Derives a box's four corners from its BoxCollider.
 */
#include "localmatch/physics/QTKCollision.h"

#include "engine/scene/Collider.h"

void QTKBoxCollider2D::Init() {
    const Ref<BoxCollider> box = RequireSibling<BoxCollider>();

    // Measured upright, since the body turns the corners itself.
    Node& node = GetNode();
    const Vector3 rotation = node.LocalRotation();
    node.SetRotation({});
    // World bounds are axis-aligned and would swell around a turned box, hence the rotation is
    // cleared until they are read.
    const Vector3 extents = box->WorldBounds().Extents();
    node.SetLocalRotation(rotation);

    halfSize = {extents.x, extents.z};
    vertex = MKFrameSync::Math::Outline::Box(halfSize);
}
