/*
 * Two components that dress up a flight: one runs a decoy along its own path and destroys it at
 * the end, the other hides the real ball and leaves afterimages on a count of fixed steps. The
 * second works only between OnEnter and OnExit, and the end of the rally calls OnExit, so the ball
 * becomes visible again.
 */
#include "localmatch/ball/BallSkillEffects.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/GameStateMgr.h"

namespace EXName {
namespace {

constexpr float DecoyAlpha = 0.5f;
constexpr float DecoyFadeSeconds = 0.25f;
/// Below this height a hidden ball leaves no trace.
constexpr float LowestAfterimage = 1.5f;
constexpr float AfterimageSeconds = 0.5f;

}  // namespace

void ClonedBehaviour::OnStart() {
    EventManager::RegisterEvent(EventKey::Game_State_GoHall, {this, &ClonedBehaviour::Vanish});
}

void ClonedBehaviour::SetPath(std::vector<Vector3> points, float speed) {
    path = std::move(points);
    // An empty path would never complete, so the decoy goes at once.
    if (path.empty()) return Vanish();

    const Ref<PathFollower> follower = GetNode().GetOrAddComponent<PathFollower>();
    follower->facesAlongPath = true;
    follower->onComplete = {this, &ClonedBehaviour::Vanish};
    follower->Follow(path, speed);
    GetNode().GetComponentInChildren<Kestova::IBallBehaviour>()->SetCloaking(true, DecoyAlpha, DecoyFadeSeconds);
}

void MomentMoveBehaviour::OnStart() {
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &MomentMoveBehaviour::OnExit});
}

void MomentMoveBehaviour::OnEnter() {
    isUpdate = true;
    ShowBall(false);
}

void MomentMoveBehaviour::OnExit() {
    isUpdate = false;
    // A later flight therefore starts in this phase at 0: steps 0 and 1 each try an afterimage,
    // and the third step changes to counting.
    curState = Phase::Showing;
    curFixed = 0;
    ShowBall(true);
}

void MomentMoveBehaviour::OnFixedStep() {
    const EGameState state = GameStateMgr::Instance().GameState();
    if (!isUpdate || state == EGameState::MinGameEnd || state == EGameState::GameOver) return;

    if (curState == Phase::Counting) {
        // With a limit of 15 the afterimage comes when the count stands at 16.
        if (curFixed > missFixed) {
            curState = Phase::Showing;
            LeaveAfterimage();
        }
    } else if (curFixed <= showFixed) {
        LeaveAfterimage();
    } else {
        curState = Phase::Counting;
        curFixed = 0;
    }
    // This also runs in the step that sets the count to 0, so the next step reads 1.
    ++curFixed;
}

void MomentMoveBehaviour::ShowBall(bool show) const {
    GetNode().GetComponent<KestovaBehaviour>()->BallBase->SetIsShow(show);
}

void MomentMoveBehaviour::LeaveAfterimage() const {
    const Vector3 position = GetNode().Position();
    if (position.y < LowestAfterimage) return;
    const Ref<Node> afterimage = Kestova::GameMgr::Instance().SoundEffectManger->CreateEffect(
        "Fx-KXJ-Skill-HJ", position, nullptr, AfterimageSeconds);
    if (afterimage) afterimage->SetRotation(GetNode().Rotation());
}

}  // namespace EXName
