#pragma once

#include "localmatch/player/KestoPlayer.h"

namespace EXName {

/// What the computer's players have in common. They sit beside a `KestoPlayer` and only ever walk and strike with it,
/// as a person's controls do.
class AIController : public Component {
protected:
    KestoPlayer& Player() const;

    /// The body's width, away from the net.
    float GetBodyOffse() const { return Player().GetBodyWight() * Player().Side(); }
    /// A drawn run-up for a smash, away from the net.
    float GetSmashAttackOffse() const;
    bool IsOnOwnHalf(float x) const { return x * Player().Side() > 0; }
    bool BallIsCurArea() const { return IsOnOwnHalf(Player().KestoPos().x); }
    /// Within `tolerance` of a point, and not behind it.
    bool StandsAt(Vector2 point, float tolerance) const;
    /// One fixed step's walk.
    void WalkTowards(Vector2 point);
    void Stand();

    bool IsMyServeBall() const;
    /// Serves once the match's wait is over. A serve that comes to nothing is tried again after another wait.
    void ServeWhenDue();
    /// A point of the ball's lob, just behind the net, that the player can smash.
    std::optional<Vector2> DrawSmashPoint() const;

private:
    mutable Ref<KestoPlayer> playerCode;
};

}  // namespace EXName
