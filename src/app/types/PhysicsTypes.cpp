/*
 * Registers the fixed-step transform and box collision together with the `QTK` physics components
 * and the scene manager. Deeply nested namespaces such as `MKFrameSync::Componet` are left out of
 * the strings.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "game/fixed/FSBoxCollision.h"
#include "localmatch/physics/GameSceneManager.h"
#include "localmatch/physics/QTKView.h"

void AddPhysicsTypes() {
    using ComponentTypes::Add;
    Add<MKFrameSync::Componet::FSTransform>("FSTransform");
    Add<MKFrameSync::Componet::FSBoxCollision>("FSBoxCollision");

    Add<QTKObject>("QTKObject");
    Add<QTKBoxCollider2D>("QTKBoxCollider2D");
    Add<QTKPolygon>("QTKPolygon");
    Add<QTKView>("QTKView");
    Add<QTK::Physics::PhysicsManager>("PhysicsManager");
    Add<GameSceneManager>("GameSceneManager");
}
