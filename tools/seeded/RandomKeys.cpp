/*
 * Chooses the walking key and the button for a lockstep player, frame by frame, from a seeded
 * chance. Mostly it plays sensibly, walking to where the ball is wanted and letting go of the
 * attack key in time, but now and then it sends a burst of arbitrary values. The keys returned
 * last are kept in held, since a stroke depends on what was down before.
 */
#include "seeded/RandomKeys.h"

#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"

using namespace Kestova;
using OnlineGame::Define::EKeyStatus;

namespace {

constexpr auto AttackKey = static_cast<uint8_t>(EAttackBallType::FootAttack);
constexpr auto UltimateKey = static_cast<uint8_t>(EAttackBallType::UltimateSkill);

constexpr int FramesBetweenBursts = 60;
constexpr int LongestBurst = 10;
constexpr int FramesToServe = 8;
constexpr FixedPoint CloseEnough = FixedPoint::Ratio(1, 5);
/// A stroke that starts when the ball is this near meets it.
constexpr Fix64Vector2 Reach{FixedPoint::Ratio(5, 2), FixedPoint::Ratio(16, 5)};

/// The lowest on the player's half: there are several in a rain.
Ref<KestovaBehaviour> BallToPlay(const KestoPlayer& player) {
    // Stays empty when no ball is on his half, so callers must check. A ball is on it when its X
    // has the same sign as his side.
    Ref<KestovaBehaviour> lowest;
    for (const Ref<KestovaBehaviour>& ball : player.GameData->ballList) {
        const Fix64Vector2 at = ball->BallPosition();
        if (at.X * player.Side() > 0 && (!lowest || at.Y < lowest->BallPosition().Y)) lowest = ball;
    }
    return lowest;
}

}  // namespace

// The upper bound of Next is not drawn, so the patience is a power of two from 1 to 32 for the
// smash and from 2 to 128 for the ultimate.
RandomKeys::RandomKeys(int32_t seed)
    : chance(seed), smashPatience(1 << chance.Next(0, 6)), ultimatePatience(1 << chance.Next(1, 8)) {}

RandomKeys::Keys RandomKeys::Next(const KestoPlayer& player) {
    // A burst lasts 1 to 9 frames and begins with this very one.
    if (wildFrames == 0 && OneIn(FramesBetweenBursts)) wildFrames = chance.Next(1, LongestBurst);
    if (wildFrames == 0) return held = {Walk(player), Strike(player)};
    --wildFrames;
    return held = AnyKeys();
}

// Also values that no screen sends, and the ultimate without a charge.
RandomKeys::Keys RandomKeys::AnyKeys() {
    // Half of the entries are 0, so about every second wild frame has no button down.
    constexpr std::array<uint8_t, 6> Skills{0, 0, 0, AttackKey, UltimateKey, 255};
    const auto move = static_cast<uint8_t>(chance.Next(0, 4));
    return {move, Skills.at(chance.Next(0, Skills.size()))};
}

uint8_t RandomKeys::Walk(const KestoPlayer& player) {
    const KestovaBehaviour& main = *player.MainBall();
    const Ref<KestovaBehaviour> ball = BallToPlay(player);
    FixedPoint goal = player.Side() * 5;
    // A flying ball that comes down on his half is met at its landing point; one that falls on the
    // other half sends him back to his waiting place.
    if (main.IsFlying() && main.FallPlanePoint() * player.Side() > 0) goal = main.FallPlanePoint();
    if (!main.IsFlying() && ball) goal = ball->BallPosition().X + player.Side() / 2;

    const FixedPoint way = goal - player.LogicPosition().X;
    if (!player.GameData->IsServeBall || FixedPoint::Abs(way) < CloseEnough) return 0;
    return static_cast<uint8_t>(way < 0 ? EKeyStatus::LeftDown : EKeyStatus::RightDown);
}

// A key acts when it is let go, so the attack key is held until the moment has come.
uint8_t RandomKeys::Strike(const KestoPlayer& player) {
    // Returning 0 lets the button go. The ultimate key is therefore down for one frame, and the
    // attack key is pressed again after it.
    if (held.SkillStatus == UltimateKey) return 0;
    if (held.SkillStatus != AttackKey || !player.IsMeetMove()) return AttackKey;
    if (player.IsMeetUtimateSkill() && OneIn(ultimatePatience)) return UltimateKey;
    if (!player.GameData->IsServeBall) {
        return player.GameData->ServeBallPlayer == &player && OneIn(FramesToServe) ? 0 : AttackKey;
    }

    const Ref<KestovaBehaviour> ball = BallToPlay(player);
    // He keeps the key down while there is no ball for him or he was himself the last to strike.
    if (!ball || player.MainBall()->LastStriker() == player.ChairType) return AttackKey;
    if (player.IsMeetSmashAttack() && OneIn(smashPatience)) return 0;
    const Fix64Vector2 offset = ball->BallPosition() - player.LogicPosition();
    // Only the height above him is limited, so a ball below him counts as near. One that is 2
    // across and 3 up is within 2.5 and 3.2, and the key is let go.
    return FixedPoint::Abs(offset.X) < Reach.X && offset.Y < Reach.Y ? 0 : AttackKey;
}
