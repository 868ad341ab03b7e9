#include "drive/Autoplayer.h"

#include "engine/ui/Input.h"
#include "game/GameMgr.h"
#include "game/match/KestoCollider.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/UIAreaDetectionTool.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

namespace {

using namespace EXName;
using namespace Seat;

// Its skill: ranges in seconds or court units, and chances in percent.
constexpr Vector2 Reaction{0.15f, 0.3f};
constexpr Vector2 Misplacement{-0.4f, 0.4f};
constexpr Vector2 Lead{0.03f, 0.22f};
constexpr int HeaderChance = 25;
constexpr int SmashChance = 35;
constexpr int UltimateChance = 60;

constexpr float ServeSeconds = 1;
/// Where it waits to smash a lob, and where it backs off to when the opponent leaps.
constexpr float SmashX = -2.6f;
constexpr float GuardX = -6.4f;
/// Just behind the net.
constexpr float SmashBallX = -0.6f;
constexpr float RainStandOff = 0.6f;
constexpr float RainKickHeight = 1.9f;

bool CanRunUpToSmash(const KestoPlayer& player) {
    const KestovaBehaviour& ball = *player.KestoBehaviour();
    return player.dougCount > 0 && ball.EPathType == EPathType::parabola && ball.BallPosition().x > SmashBallX &&
           player.SmashAttackTool->Intersect({SmashBallX, ball.GetBallPathHight(SmashBallX), 0});
}

Keys ChaseRain(const KestoPlayer& player) {
    std::optional<Vector3> lowest;
    for (const Ref<Kestova::KestoCollider>& collider : player.GameData->KestoColliderList) {
        if (!collider || !Contains(collider->Key, "Collider_Ball")) continue;
        const Vector3 drop = collider->GetNode().Position();
        if (!lowest || drop.y < lowest->y) lowest = drop;
    }
    if (!lowest) return {};
    Keys keys = WalkTo(player, lowest->x - RainStandOff);
    if (lowest->y < RainKickHeight) keys.insert(StrikeKey);
    return keys;
}

}  // namespace

void Autoplayer::Play() {
    if (NetworkedBot::IsNeeded()) return hands.Play(networked.Decide());
    const Ref<KestoPlayer> player = OwnPlayer();
    if (!player) plan = {};
    hands.Play(player ? Decide(*player) : Keys{});
}

Autoplayer::Keys Autoplayer::Decide(const KestoPlayer& player) {
    Watch(player);
    if (!landing) return Serve(player);

    const KestovaBehaviour& ball = *player.KestoBehaviour();
    const bool isOwnBall = ball.lastAttackPlayer && ball.lastAttackPlayer->ChairType == player.ChairType;
    if (player.IsFacingRain() && ball.IsTheRainBall()) return ChaseRain(player);
    if (ball.CurBallState == EBallState::SmashPause) return WalkTo(player, GuardX);
    // The leap has announced a smash, so that needs no reading.
    if (Time::Now() < plan.readAt && ball.EPathType != EPathType::line) return {};
    if (isOwnBall && plan.wantsUltimate && player.IsMeetUtimateSkill() && player.IsAnimMeetMove()) return {UltimateKey};
    return *landing < 0 ? Receive(player) : WalkTo(player, HomeX);
}

void Autoplayer::Watch(const KestoPlayer& player) {
    const Vector2 position = player.KestoPos();
    if (Time::Delta() > 0) ballVelocity = (position - ballPosition) / Time::Delta();
    ballPosition = position;

    if (!player.GameData->IsServeBall) {
        landing.reset();
        if (plan.readAt == 0) plan.readAt = Time::Now() + ServeSeconds;
    } else if (const float end = player.KestoBehaviour()->GetPathFallPlanePoint(); end != landing) {
        landing = end;
        DrawPlan();
    }
}

void Autoplayer::DrawPlan() {
    plan = {.readAt = Time::Now() + Draw(chance, Reaction),
            .misplacement = Draw(chance, Misplacement),
            .lead = Draw(chance, Lead),
            .wantsHeader = Roll(HeaderChance),
            .wantsSmash = Roll(SmashChance),
            .wantsUltimate = Roll(UltimateChance)};
}

Autoplayer::Keys Autoplayer::Serve(const KestoPlayer& player) const {
    if (player.GameData->ServeBallPlayer.Get() != &player) return WalkTo(player, HomeX);
    return Time::Now() < plan.readAt ? Keys{} : Keys{StrikeKey};
}

Autoplayer::Keys Autoplayer::Receive(const KestoPlayer& player) const {
    const KestovaBehaviour& ball = *player.KestoBehaviour();
    if (plan.wantsSmash && CanRunUpToSmash(player)) {
        return player.IsMeetSmashAttack() ? Keys{StrikeKey} : WalkTo(player, SmashX);
    }
    const Vector2 contact = Zone(player, plan.wantsHeader).perfectPoint;
    const float x = ball.EPathType == EPathType::line ? ball.GetSmashAttackPathX(contact.y)
                                                      : ball.GetWight(contact.y)[ballVelocity.x > 0 ? 1 : 0];
    Keys keys = WalkTo(player, x - contact.x + plan.misplacement);
    if (WillBeInReach(player)) keys.insert(StrikeKey);
    return keys;
}

bool Autoplayer::WillBeInReach(const KestoPlayer& player) const {
    const auto& zone = Zone(player, player.ComputeAreaHead() || player.IsMeetHeadAttack());
    const Vector2 centre = Vector2(player.Getpos().x, 0) + zone.offset;
    return glm::distance(ballPosition + ballVelocity * plan.lead, centre) < zone.outsideRadius;
}
