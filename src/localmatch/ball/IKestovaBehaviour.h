#pragma once

#include "engine/scene/Collider.h"
#include "game/match/KestoCollider.h"

namespace EXName {

/// What the local match and its court ask of the ball.
class IKestovaBehaviour : public Component {
public:
    virtual Vector3 BallPosition() const = 0;
    /// Empty until the first rally has given the ball its skin.
    virtual Ref<Collider> GetCollider() const = 0;
    virtual void ColliderEnter(const Kestova::KestoColliderData& data) = 0;
    /// A rally begins.
    virtual void OnResetGame() = 0;
    /// Puts the ball there.
    virtual void SetFollowing(Vector3 position) = 0;
    virtual void SetPathStop() = 0;
    /// It passes through the net.
    virtual bool IsComeNetBall() const = 0;
};

}  // namespace EXName
