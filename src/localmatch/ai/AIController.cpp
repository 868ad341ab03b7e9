#include "localmatch/ai/AIController.h"

#include "game/ball/KestovaBehaviour.h"
#include "game/court/UIAreaDetectionTool.h"
#include "game/match/MiniKestovaData.h"

namespace EXName {
namespace {

constexpr int SmashSamples = 5;
constexpr float SmashSampleStep = 0.25f;

}  // namespace

KestoPlayer& AIController::Player() const {
    if (!playerCode) playerCode = GetNode().GetComponent<KestoPlayer>();
    return *playerCode;
}

float AIController::GetSmashAttackOffse() const {
    return Random::Range(1.0f, 2.0f) * Player().Side();
}

bool AIController::StandsAt(Vector2 point, float tolerance) const {
    const Vector2 pos = Player().Getpos();
    return std::abs(pos.x) <= std::abs(point.x) && glm::distance(pos, point) < tolerance;
}

void AIController::WalkTowards(Vector2 point) {
    KestoPlayer& player = Player();
    player.OnMoveControl(true, MoveTowards(player.Getpos(), Vector3(point, 0), player.MoveSpeed() * Time::Delta()),
                         true);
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
    match.AIServeBallWait = Time::Now() + Random::Range(0.5f, 5.0f);
}

std::optional<Vector2> AIController::DrawSmashPoint() const {
    std::vector<Vector2> points;
    for (int sample = 1; sample <= SmashSamples; ++sample) {
        const float x = Player().Side() * SmashSampleStep * static_cast<float>(sample);
        const float y = Player().KestoBehaviour()->GetBallPathHight(x);
        if (Player().SmashAttackTool->Intersect({x, y, 0})) points.emplace_back(x, y);
    }
    return points.empty() ? std::nullopt : std::optional(Random::Pick(points));
}

}  // namespace EXName
