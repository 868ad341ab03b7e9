/*
 * Gives the computer's players their shared senses and moves: distances, walking, serving, and
 * picking a point for a smash. All of it goes through `Player`, and the methods that read the ball
 * rely on the caller having passed `IsMeetUpdate`, which also checks that there is a ball.
 */
#include "localmatch/ai/AIController.h"

#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/UIAreaDetectionTool.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"

namespace EXName {
namespace {

constexpr Vector2 SmashRunUp{1, 2};
/// Seconds before another try at a serve.
constexpr Vector2 ServeWait{0.5f, 5};
constexpr int SmashSamples = 5;

}  // namespace

KestoPlayer& AIController::Player() const {
    // Looked up on first use and then kept, which is why the field is mutable. The node must carry
    // a `KestoPlayer`, as the result is dereferenced.
    if (!playerCode) playerCode = GetNode().GetComponent<KestoPlayer>();
    return *playerCode;
}

bool AIController::IsMeetUpdate() const {
    return GameStateMgr::Instance().GameState() == EGameState::GameStart && Player().KestoBehaviour();
}

float AIController::GetSmashAttackOffse() const {
    return Draw(SmashRunUp) * Player().Side();
}

float AIController::DistanceTo(Vector2 point) const {
    return glm::distance(Player().Getpos(), Vector3(point, 0));
}

float AIController::BallDistanceTo(Vector2 point) const {
    return glm::distance(Player().KestoPos(), Vector3(point, 0));
}

bool AIController::StandsAt(Vector2 point, float tolerance) const {
    // For a point at x 3, a player at 2.9 has arrived, but one at 3.1 has not and walks on towards
    // the net, although both are 0.1 away.
    return std::abs(Player().Getpos().x) <= std::abs(point.x) && DistanceTo(point) < tolerance;
}

void AIController::WalkTowards(Vector2 point) {
    KestoPlayer& player = Player();
    // The step covers one fixed delta, so this belongs in a fixed step; called once per frame, the
    // speed would vary with the frame rate.
    const float step = player.MoveSpeed() * Time::FixedDelta;
    player.OnMoveControl(true, MoveTowards(player.Getpos(), Vector3(point, 0), step), true);
}

void AIController::Stand() {
    Player().OnMoveControl(false, Player().Getpos(), true);
}

bool AIController::IsMyServeBall() const {
    const MiniKestovaData& match = *Player().GameData;
    return !match.IsServeBall && match.ServeBallPlayer == &Player();
}

void AIController::ServeWhenDue() {
    MiniKestovaData& match = *Player().GameData;
    if (Time::Now() <= match.AIServeBallWait) return;
    Player().OnAttack();
    // The wait is kept in the match, not in this player. It is renewed whether or not the strike
    // led to a serve, which spaces the tries by 0.5 to 5 seconds.
    match.AIServeBallWait = Time::Now() + Draw(ServeWait);
}

std::optional<Vector2> AIController::DrawSmashPoint() const {
    const KestoPlayer& player = Player();
    if (!player.IsAnimMeetMove() || !player.SmashAttackTool) return std::nullopt;

    std::vector<Vector2> inReach;
    for (int sample = 1; sample <= SmashSamples; ++sample) {
        // These samples are evenly spaced: 0.25, 0.5, 0.75, 1 and 1.25 from the net, on the
        // player's own side.
        const float x = player.Side() * AIBallData::SmashSampleStep * static_cast<float>(sample);
        const Vector2 point{x, player.KestoBehaviour()->GetBallPathHight(x)};
        if (player.SmashAttackTool->Intersect({point, 0})) inReach.push_back(point);
    }
    if (inReach.empty()) return std::nullopt;
    return Random::Pick(inReach);
}

const std::vector<Ref<Node>>* AIController::AnnouncedRain(const EventMessageArgs& args) const {
    if (!Player().IsFacingRain()) return nullptr;
    // A stopped ball is announced under the same keys, with a position in place of the list.
    const auto* rain = std::any_cast<std::vector<Ref<Node>>>(args.GetMessage(EventKey::Game_BallType_AI_RianModel));
    if (!rain) return nullptr;
    // The player's own rain gives null too. Otherwise the pointer leads into the message, so a
    // caller that needs the list for longer must copy it.
    return args.GetMessage<Ref<PlayerBehaviour>>(EventKey::Game_BallType_AI_Rian_Player) == &Player() ? nullptr : rain;
}

}  // namespace EXName
