#pragma once

#include "localmatch/ai/AIBallData.h"
#include "localmatch/player/KestoPlayer.h"

namespace EXName {

/// What the computer's players have in common. They sit beside a `KestoPlayer` and only ever walk and strike with it,
/// as a person's controls do.
class AIController : public Component {
protected:
    /// How near a place counts as being there.
    static constexpr float PlaceTolerance = 0.2f;

    static float Draw(Vector2 range) { return Random::Range(range.x, range.y); }

    KestoPlayer& Player() const;
    /// A rally is on, or about to be served.
    bool IsMeetUpdate() const;

    /// The body's width, away from the net.
    float GetBodyOffse() const { return Player().GetBodyWight() * Player().Side(); }
    /// A drawn run-up for a smash, away from the net.
    float GetSmashAttackOffse() const;
    bool IsOnOwnHalf(float x) const { return x * Player().Side() > 0; }
    bool BallIsCurArea() const { return IsOnOwnHalf(Player().KestoPos().x); }
    bool IsFacingSmash() const { return Player().EnemyBallType() == EAttackBallType::SmashAttack; }
    float DistanceTo(Vector2 point) const;
    float BallDistanceTo(Vector2 point) const;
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
    /// The balls of a `Game_BallType_AI` post, when it tells of the opponent's rain.
    const std::vector<Ref<Node>>* AnnouncedRain(const EventMessageArgs& args) const;

private:
    mutable Ref<KestoPlayer> playerCode;
};

}  // namespace EXName
