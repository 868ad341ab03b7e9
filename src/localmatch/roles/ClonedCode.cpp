/*
 * Drives a clone from three sources: the strike event picks the next stroke and swing height, the
 * ball event delivers the list of rain balls, and each frame walks and swings accordingly. While
 * the clone faces a rain, it takes the balls in list order instead of watching the match ball. A
 * separate routine times its life and destroys the node.
 */
#include "localmatch/roles/ClonedCode.h"

#include "engine/ui/Canvas.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/roles/Player10000.h"

namespace EXName {
namespace {

// With three blinks of one second each this makes 20 seconds, the same as CloneSeconds in
// Player10000.
constexpr float SteadySeconds = 17;
constexpr int Blinks = 3;
constexpr float BlinkOpacity = 0.5f;
constexpr float BlinkSeconds = 0.5f;

constexpr float SwingHeight = 1;
/// A smash is too fast to wait for.
constexpr float SwingHeightAtSmash = 6;
constexpr float CloseEnough = 0.2f;
constexpr int EvenChance = 50;

}  // namespace

void ClonedCode::OnStart() {
    Player().GameMgr->EXOnPlayerAttackBall.Add(this, &ClonedCode::OnPlayerAttackBall);
    EventManager::RegisterEvent(EventKey::Game_BallType_AI, {this, &ClonedCode::OnBallType});
    Run(LiveOut());
}

Routine ClonedCode::LiveOut() {
    co_await RealSeconds(SteadySeconds);
    const Ref<CanvasGroup> body = GetNode().GetComponent<Player10000>()->skinne->GetOrAddComponent<CanvasGroup>();
    for (int blink = 0; blink < Blinks; ++blink) {
        body->alpha = BlinkOpacity;
        // The fade takes half of the blink's second, and the body stays invisible for the rest. It
        // is unscaled to keep step with RealSeconds.
        Tweens::Fade(body, 0, BlinkSeconds).SetUnscaled();
        co_await RealSeconds(1);
    }
    GetNode().Destroy();
}

void ClonedCode::OnPlayerAttackBall() {
    targetBallHight = Player().EnemyBallType() == EAttackBallType::SmashAttack ? SwingHeightAtSmash : SwingHeight;
    curAttackType = GetAttackType();
}

// With even draws and both strokes possible, a smash comes up half the time, and head and foot a
// quarter each. A failed DrawSmashPoint falls through to the second draw.
std::string_view ClonedCode::GetAttackType() const {
    if (Util::RandomBool(EvenChance) && DrawSmashPoint()) return Stroke::Smash;
    return Util::RandomBool(EvenChance) && Player().IsMeetHeadAttack() ? Stroke::Head : Stroke::Foot;
}

void ClonedCode::OnBallType(const EventMessageArgs& args) {
    const auto* rain = AnnouncedRain(args);
    if (!rain) return;
    rainsModel = *rain;
    rainIndex = 0;
}

void ClonedCode::OnFrame() {
    KestoPlayer& clone = Player();
    if (!clone.GameData->IsServeBall || !clone.KestoBehaviour()) return;
    Walk();
    if (clone.IsFacingRain()) return ChaseRain();
    if (BallIsCurArea() && clone.KestoPos().y < targetBallHight) clone.OnAttack(curAttackType);
}

void ClonedCode::Walk() {
    KestoPlayer& clone = Player();
    if (!movePoint || glm::distance(clone.Getpos(), *movePoint) <= CloseEnough) return Stand();
    clone.OnMoveControl(true, MoveTowards(clone.Getpos(), *movePoint, clone.MoveSpeed() * Time::Delta()), true);
}

void ClonedCode::ChaseRain() {
    if (rainIndex < rainsModel.size() && rainsModel[rainIndex]) {
        curRainTarget = rainsModel[rainIndex];
        // Walk has already run in this frame, so the new goal takes effect in the next one.
        movePoint = Vector3(curRainTarget->Position().x + GetBodyOffse(), PlayerBehaviour::StandingHeight, 0);
    }
    if (!curRainTarget || curRainTarget->Position().y >= targetBallHight) return;
    ++rainIndex;
    Player().OnAttack(Stroke::Foot);
}

}  // namespace EXName
