/*
 * Registers the components of the lockstep match. The two classes that share their short name with
 * an `EXName` class are qualified with "Kestova.", which keeps both versions addressable.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "lockstep/ball/Collider2D.h"
#include "lockstep/ball/GameBallNet.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/player/UIAreaDetectionTool.h"
#include "matchui/effects/UIExpression.h"
#include "matchui/networked/UIGame.h"

void AddNetMatchTypes() {
    using ComponentTypes::Add;
    Add<Kestova::KestovaBehaviour>("Kestova.KestovaBehaviour");
    Add<GameBallNet>("GameBallNet");
    Add<SphereCollider2D>("SphereCollider2D");
    Add<Kestova::UIGame>("Kestova.UIGame");
}
