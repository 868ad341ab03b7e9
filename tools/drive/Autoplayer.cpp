#include "drive/Autoplayer.h"

#include "engine/ui/Input.h"
#include "game/GameMgr.h"
#include "game/ball/KestovaBehaviour.h"
#include "game/court/KestoCollider.h"
#include "game/court/UIAreaDetectionTool.h"
#include "game/match/GameStateMgr.h"
#include "localmatch/player/KestoPlayer.h"

namespace {

using namespace EXName;

constexpr char BackKey[] = "a";
constexpr char ForwardKey[] = "d";
constexpr char StrikeKey[] = "space";
constexpr char UltimateKey[] = "q";

/// It watches no adverts: the words that decline the mystery box appear after a while, and it takes them.
constexpr char DeclineKey[] = "escape";
constexpr char BoxRefusal[] = "UIMysticalBox/Decline";

// Its skill: ranges in seconds or court units, and chances in percent.
constexpr Vector2 Reaction{0.15f, 0.3f};
constexpr Vector2 Misplacement{-0.4f, 0.4f};
constexpr Vector2 Lead{0.03f, 0.22f};
constexpr int HeaderChance = 25;
constexpr int SmashChance = 35;
constexpr int UltimateChance = 60;

constexpr float ServeSeconds = 1;
constexpr float HomeX = -4.8f;
/// Where it waits to smash a lob, and where it backs off to when the opponent leaps.
constexpr float SmashX = -2.6f;
constexpr float GuardX = -6.4f;
/// Just behind the net.
constexpr float SmashBallX = -0.6f;
constexpr float PlaceTolerance = 0.12f;
constexpr float RainStandOff = 0.6f;
constexpr float RainKickHeight = 1.9f;

/// The own player, while a rally is on or about to be served.
Ref<KestoPlayer> OwnPlayer() {
    const Ref<Kestova::GameMgr> game = Kestova::GameMgr::Existing();
    if (!game || !game->EXGameData || !game->EXGameData->my || !game->EXGameData->KestovaCode()) return {};
    if (GameStateMgr::Instance().GameState() != EGameState::GameStart) return {};
    return game->EXGameData->my->GetNode().GetComponent<KestoPlayer>();
}

const Kestova::XmlConfig::AareToolXml& Zone(const KestoPlayer& player, bool isHeader) {
    for (const auto& zone : player.RoleConfig->hurDataList) {
        if (zone.name == (isHeader ? Stroke::Head : Stroke::Foot)) return zone;
    }
    Fail("role {} lacks a hit area", player.Kind());
}

std::set<std::string> WalkTo(const KestoPlayer& player, float x) {
    const float way = x - player.Getpos().x;
    if (std::abs(way) < PlaceTolerance) return {};
    return {way > 0 ? ForwardKey : BackKey};
}

bool CanRunUpToSmash(const KestoPlayer& player) {
    const KestovaBehaviour& ball = *player.KestoBehaviour();
    return player.dougCount > 0 && ball.EPathType == EPathType::parabola && ball.BallPosition().x > SmashBallX &&
           player.SmashAttackTool->Intersect({SmashBallX, ball.GetBallPathHight(SmashBallX), 0});
}

std::set<std::string> ChaseRain(const KestoPlayer& player) {
    std::optional<Vector3> lowest;
    for (const Ref<Kestova::KestoCollider>& collider : player.GameData->KestoColliderList) {
        if (!collider || !Contains(collider->Key, "Collider_Ball")) continue;
        const Vector3 drop = collider->GetNode().Position();
        if (!lowest || drop.y < lowest->y) lowest = drop;
    }
    if (!lowest) return {};
    std::set<std::string> keys = WalkTo(player, lowest->x - RainStandOff);
    if (lowest->y < RainKickHeight) keys.insert(StrikeKey);
    return keys;
}

}  // namespace

void Autoplayer::Play() {
    if (NetworkedBot::IsNeeded()) return Hold(networked.Decide());
    const Ref<KestoPlayer> player = OwnPlayer();
    if (!player) plan = {};
    Keys keys = player ? Decide(*player) : Keys{};
    if (Scene::Find(BoxRefusal)) keys.insert(DeclineKey);
    // A button acts once for each press, so it is let go in between.
    for (const char* button : {StrikeKey, UltimateKey, DeclineKey}) {
        if (held.contains(button)) keys.erase(button);
    }
    Hold(keys);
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
    plan = {.readAt = Time::Now() + Draw(Reaction),
            .misplacement = Draw(Misplacement),
            .lead = Draw(Lead),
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

void Autoplayer::Hold(const Keys& keys) {
    for (const std::string& key : held) {
        if (!keys.contains(key)) Input::FeedKey(key, false);
    }
    for (const std::string& key : keys) {
        if (!held.contains(key)) Input::FeedKey(key, true);
    }
    held = keys;
}

float Autoplayer::Draw(Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(chance.Next()) / static_cast<float>(SeededRandom::Modulus));
}
