#pragma once

#include "data/GameEnums.h"
#include "engine/Engine.h"

namespace Kestova {

/// How a ball's skin looks. Nothing here has any effect on play.
class IBallBehaviour : public Component {
public:
    /// As the value of `SetCloaking`: wholly gone when cloaking, and wholly there when not.
    static constexpr float AllTheWay = -0.5f;

    virtual bool IsShow() const = 0;
    virtual void SetIsShow(bool show) = 0;
    /// The wobble of a strike.
    virtual void AttactState() = 0;
    /// The dust of a landing.
    virtual void FallPlaneState() = 0;
    /// Fades to the alpha `value`. A second fade in the same direction is ignored.
    virtual void SetCloaking(bool isCloking, float value, float time) = 0;
    virtual void SetPerfectEffect(bool state) = 0;
    /// Ends the effects of the last flight.
    virtual void ResetState() = 0;
    virtual void SetLightBallEffect(bool state) = 0;
    /// `direction` is the side that the shock wave comes from.
    virtual void SetImpactBallEffect(bool satae, EDirection direction) = 0;
    virtual void SetQuickBallTrailEffect(bool state) = 0;
    virtual void SetBallShake(bool state) = 0;
    virtual void SetSlowBall(bool state) = 0;
    virtual void OnUpdate() {}
};

}  // namespace Kestova
