/*
 * Registers the ball's behaviour and states, two colliders, two area tools and two camera
 * components under string names. `EXName::KestovaBehaviour` carries its namespace in the name,
 * because AddNetMatchTypes registers a `Kestova::KestovaBehaviour` as well.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "game/ball/BallLook.h"
#include "game/view/CameraControl.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/AreaDetectionTool.h"
#include "localmatch/court/KestoCubeCollider.h"
#include "localmatch/court/UIAreaDetectionTool.h"

void AddBallTypes() {
    using ComponentTypes::Add;
    Add<EXName::KestovaBehaviour>("EXName.KestovaBehaviour");
    Add<Kestova::BallState2D>("BallState2D");
    Add<Kestova::BallState3D>("BallState3D");

    Add<Kestova::KestoSphereCollider>("KestoSphereCollider");
    Add<EXName::KestoCubeCollider>("KestoCubeCollider");
    Add<EXName::AreaDetectionTool>("AreaDetectionTool");
    // AddNetPlayerTypes registers the `Kestova` class of this name with its namespace in front, so
    // the plain name means this one.
    Add<EXName::UIAreaDetectionTool>("UIAreaDetectionTool");

    Add<Kestova::CameraShake>("CameraShake");
    Add<Kestova::CameraControl>("CameraControl");
}
