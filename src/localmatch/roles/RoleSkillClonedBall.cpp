/*
 * Carries one ball of a rain from its hidden place in the air down to the ground. Setting the data
 * places and hides it, and starting the move shows it and lets the frame update lower it. A decoy
 * reports its own landing and bursts on a player's stroke, while the real ball leaves both to the
 * ordinary ball code. When the rally ends, decoys are destroyed and the real ball loses only this
 * component.
 */
#include "localmatch/roles/RoleSkillClonedBall.h"

#include "data/Music.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/PlayerEffects.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/player/PlayerBehaviour.h"

namespace EXName {
namespace {

constexpr float CloudHeight = 7;
/// The rain keeps this far from the net and from the baseline.
constexpr float Margin = 2.5f;
constexpr float AppearSeconds = 0.25f;
constexpr float BurstSeconds = 1;

}  // namespace

void RoleSkillClonedBall::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &RoleSkillClonedBall::QuitState});
}

bool RoleSkillClonedBall::IsKestova() const {
    // The real ball is told apart by the behaviour on the very node that carries this component.
    return GetNode().GetComponent<KestovaBehaviour>();
}

void RoleSkillClonedBall::SetData(const PlayerBehaviour& caster, Node& moved, float fallSpeed) {
    moveTransform = moved;
    speed = fallSpeed;
    const float baseline = Kestova::GameConfigMgr::GameData->CommonNumData.areaLength();
    // With a baseline at 9, the distance from the net lies between 2.5 and 6.5. The minus sign
    // picks the half opposite the caster.
    moved.SetPosition({-caster.Side() * Random::Range(Margin, baseline - Margin), CloudHeight, 0});
    // Zero seconds hides it at once, so it is not seen hanging there before its turn.
    SetHidden(true, 0);
}

void RoleSkillClonedBall::StartMove() {
    isMove = true;
    SetHidden(false, AppearSeconds);
}

void RoleSkillClonedBall::SetHidden(bool isHidden, float seconds) const {
    using Kestova::IBallBehaviour;
    GetNode().GetComponentInChildren<IBallBehaviour>()->SetCloaking(isHidden, IBallBehaviour::AllTheWay, seconds);
}

void RoleSkillClonedBall::OnFrame() {
    if (!isMove) return;
    moveTransform->SetPosition(moveTransform->Position() - Vector3(0, speed * Time::Delta(), 0));
    // The court notices the real ball's landing.
    if (moveTransform->Position().y < 0 && !IsKestova()) OnFallPlane();
}

void RoleSkillClonedBall::OnFallPlane() {
    GameStateMgr& match = GameStateMgr::Instance();
    // Several decoys can land close together, and only the first may end the rally. Once the state
    // has changed, later landings stop here.
    if (match.GameState() != EGameState::GameStart && match.GameState() != EGameState::BallNet) return;
    // The state is set before the event goes out, so listeners already find the rally ended.
    match.SetGameState(EGameState::MinGameEnd);
    EventManager::PostEvent(EventKey::Game_Ball_Plane);
}

void RoleSkillClonedBall::EnterCollider(std::string_view key) {
    if (key != Kestova::KestoCollider::PlayerKey || IsKestova()) return;
    Kestova::Music::PlayEffect(Kestova::Music::Kick);
    Kestova::GameMgr::Instance().SoundEffectManger->CreateScreenEffect(
        "UI/Fx-PuTongJQ", GetNode().Position(), Kestova::PlayerEffects::HudLayer(), BurstSeconds);
    GetNode().Destroy();
}

void RoleSkillClonedBall::QuitState() {
    // The real ball's node is needed for the next rally, so it must outlive the rain.
    IsKestova() ? DestroyComponentNow() : GetNode().Destroy();
}

}  // namespace EXName
