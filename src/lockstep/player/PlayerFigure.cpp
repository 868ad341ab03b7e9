/*
 * Turns the logic of a networked player into what is seen and heard. `TakeChair` has to come
 * early, as it binds the player and adds the transform that `Follow`, `Leap` and `Land` use.
 * `Follow` then feeds logic positions to that transform, and each frame compares it with the model
 * to choose between standing and walking. A leap takes the model away from the transform, and
 * landing gives it back. The screen, the backdrop and the effects are addressed by the player's
 * chair.
 */
#include "lockstep/player/PlayerFigure.h"

#include "data/Music.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/CameraControl.h"
#include "game/view/GameShadows.h"
#include "game/view/SiteUltimateBG.h"
#include "game/view/UIAttackEffects.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/INetMatchScreen.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "lockstep/skills/KestoSkillBase.h"

namespace Kestova {
namespace {

/// The effects are drawn around a point this far above the soles.
constexpr Vector3 EffectHeight{0, 0.5f, 0};
/// A figure that is nearer than this to its logic position has arrived.
constexpr float ArrivedWithin = 0.05f;
constexpr float LandingMarkSeconds = 2;
constexpr float FallSeconds = 0.35f;
constexpr float BreakOffSeconds = 0.08f;
constexpr std::string_view Charge = "BUNT";

}  // namespace

// The first child is what moves: the tweens and the logic transform act on it, while the node
// takes the turn of its chair. An animator must sit on or below that child.
void PlayerFigure::OnCreate() {
    Model = GetNode().Child(0);
    m_Animator = Model->GetComponentInChildren<Animator>();
    m_Animator->clock = AnimationClock::Fixed;
    GameShadows::AddGameShadows(*Model, 1);
    EventManager::RegisterEvent(EventKey::Game_State_GameOverAnim, {this, &PlayerFigure::OnGameOverAnim});
}

void PlayerFigure::TakeChair(KestoPlayer& owner) {
    // Set before all else, since `Chair` reads the side from the player.
    player = owner;
    GetNode().SetRotation({0, Chair() == EPlayerChair::Right ? 180 : 0, 0});
    FSTransform = MKFrameSync::Componet::FSComponet::AddCom<MKFrameSync::Componet::FSTransform>(*Model);
    Follow(owner.LogicPosition());
    FSTransform->mShowType = MKFrameSync::Componet::FSTransform::ShowType::Tween;

    const XmlConfig::RoleXml& role = owner.RoleConfig->role;
    GameMgr::Instance().ScreenEffectMgr().SetAttackEffectOffset(Chair(), role.GradeOffse);
    Screen().InitCharge(Chair(), role.dougCount);
}

// The screen opens its splashes on its own first frame.
void PlayerFigure::OnStart() {
    if (!player) return;
    if (player->IsSelf()) footsteps.Init(GetNode());
    player->GameData->SiteUltimateBGCode->SetData(Chair(), player->Kind());
    Screen().LoadUltimate(Chair(), player->Kind());
    Screen().SetPlayerData(*player);
}

std::optional<float> PlayerFigure::ClipLength(std::string_view state) const {
    return m_Animator->HasState(state) ? std::optional(m_Animator->ClipLength(state)) : std::nullopt;
}

EPlayerChair PlayerFigure::Chair() const {
    return player->ChairType;
}

INetMatchScreen& PlayerFigure::Screen() {
    return INetMatchScreen::Current();
}

// Place.

void PlayerFigure::Leap(Vector2 to, float seconds, Ease ease) {
    isLeaping = true;
    // While the transform is off, the tween alone places the model. The previous tween is killed
    // first, or two of them would pull at the same model.
    FSTransform->SetEnabled(false);
    SmashAnim.Kill();
    SmashAnim = Tweens::Move(Model, {to, 0}, seconds).SetEase(ease);
}

// The player is on the ground at once, but the figure is still head down in its somersault.
void PlayerFigure::Land() {
    // Clearing the flag here makes a landing without a leap, or a second one, do nothing.
    if (!std::exchange(isLeaping, false)) return;
    SmashAnim.Kill();
    // The target is read once, as the fall begins. If the player moves on during these 0.35
    // seconds, the transform takes up the rest when it is enabled again at the end.
    SmashAnim = Tweens::Move(Model, FSTransform->Position(), FallSeconds)
                    .SetEase(Ease::InQuad)
                    .OnComplete({this, [this] { FSTransform->SetEnabled(true); }});
}

Vector3 PlayerFigure::EffectOrigin() const {
    return Model->Position() + EffectHeight;
}

void PlayerFigure::MoveScreenAnchor() const {
    PlayerEffects::MoveScreenAnchor(Chair(), EffectOrigin());
}

// Clips.

void PlayerFigure::MoveAnim_Behave() {
    if (!player) return;
    const float lead = FSTransform->Position().x - Model->Position().x;
    const bool isOnItsWay = std::abs(lead) >= ArrivedWithin;
    // Steps come in bursts, one to a network frame, and the figure may catch up between two of them.
    const bool isWalking = player->logic.isMoveIng && player->IsMeetMove();
    m_Animator->SetBool(GameDefine::AnimState_Move, isOnItsWay || isWalking);
    // `Side` is the sign of the player's half. With a side of 1, a lead of -0.3 gives a negative
    // product, so the target is 0, towards the net; with a side of -1 the same lead gives 0.3 and
    // the target is 1. Once arrived, the last target stays.
    if (isOnItsWay) targetAnimMoveBlend = lead * player->Side().ToFloat() < 0 ? 0 : 1;
    // Halves the gap on every frame, so a change from 0 to 1 passes through 0.5, 0.75 and 0.875
    // instead of jumping.
    curAnimMoveBlend = Lerp(curAnimMoveBlend, targetAnimMoveBlend, 0.5f);
    m_Animator->SetFloat(GameDefine::AnimState_MoveBlend, curAnimMoveBlend);

    // The player may be free to walk before its clip is over.
    if (isWalking && m_Animator->Current().name != GameDefine::AnimState_Move && m_Animator->Next().name.empty()) {
        // Reached only when no transition is under way, or each frame would begin the fade anew.
        m_Animator->CrossFade(GameDefine::AnimState_Move, BreakOffSeconds);
    }
}

void PlayerFigure::SetAnimatorPlay(std::string_view key) {
    const std::string clip = PlayerEffects::PickClip(player->RoleConfig->AnimationClipDataList, key);
    if (m_Animator->HasState(clip)) m_Animator->Play(clip, 0.0f);
}

void PlayerFigure::SetPace(float share) {
    m_Animator->SetFloat("MoveSpeed", share);
}

// The bull also calls this after a saved state is restored, and a charge that is still on then
// starts its clip over. Ending a charge just clears the flag.
void PlayerFigure::SetCharging(bool isCharging) {
    m_Animator->SetBool(Charge, isCharging);
    if (isCharging) m_Animator->Play(Charge, 0.0f);
}

void PlayerFigure::ShowKnockDown() {
    CameraControl::Instance().TheTimeScale(0.1f, 0.1f);
    Music::PlayEffect(Music::KnockDown);
}

void PlayerFigure::EndRally() {
    m_Animator->SetBool(GameDefine::AnimState_Move, false);
    StopMoveAudio();
    EndUltimate();
}

// The figures are flat and already face the viewer, so they do not turn for the close-up.
void PlayerFigure::OnGameOverAnim() {
    // Ends the frame updates, which would otherwise go on setting the walk parameters under the
    // final clip.
    SetEnabled(false);
    const bool hasWon = player->GameData->WinPlayer == player.Get();
    m_Animator->Play(hasWon ? GameDefine::AnimState_Win : GameDefine::AnimState_Lose);
}

// The ultimate.

void PlayerFigure::SetSpotlight(bool isOn) {
    // Repeated calls with the same value stop here, so `RecordTimeScale` is called once for each
    // change.
    if (std::exchange(isInSpotlight, isOn) == isOn) return;
    m_Animator->clock = isOn ? AnimationClock::Real : AnimationClock::Fixed;
    GameStateMgr::Instance().RecordTimeScale(Chair(), isOn);
}

void PlayerFigure::AnnounceUltimate() {
    player->GameData->SiteUltimateBGCode->EnterAnim(Chair());
    Screen().PlayUltimate(Chair());
    PlayerEffects::AnnounceUltimate(Chair(), player->Kind(), EffectOrigin());
    SetSpotlight(false);
}

void PlayerFigure::PlayRoleSound() const {
    Music::PlayEffect(player->Kind());
}

void PlayerFigure::EndUltimate() {
    // Drops delayed effects such as the panda's swirl, which waits on this figure.
    StopRoutines();
    player->GameData->SiteUltimateBGCode->ExitAnim(Chair());
}

// The screen.

void PlayerFigure::ShowPowerBand(EPowerBand band) {
    // `shownBand` starts empty, which differs from every band, so the first call always reaches
    // the screen.
    if (std::exchange(shownBand, band) != band) Screen().ShowStamina(Chair(), band);
}

void PlayerFigure::ShowPips(int count) const {
    Screen().ShowCharge(Chair(), count);
}

void PlayerFigure::OfferUltimate(bool isReady) const {
    if (player->IsSelf()) EventManager::PostEvent(EventKey::Game_My_MeetSpaceSkill, {"state", isReady});
}

void PlayerFigure::SpendUltimate() const {
    if (player->IsSelf()) EventManager::PostEvent(EventKey::Game_My_UserSpaceSkill);
}

void PlayerFigure::ShowSkill(KestoSkillBase& skill) const {
    skill.OnSkillUseState = {this, [this](int kind, const Ref<SkillProperty>& property) {
                                 player->GameData->OnUpdateUseSkillList(kind, property, Chair());
                             }};
    Screen().RegisterSkill(Chair(), skill);
}

void PlayerFigure::ShowGrade(EColliderType grade) const {
    GameMgr::Instance().ScreenEffectMgr().PerfectEffectCode.at(Chair())->PlayeOneEffect(grade);
}

void PlayerFigure::ShowLandingPoint(FixedPoint x) {
    GameMgr::Instance().SoundEffectManger->CreateEffect("Point", {x.ToFloat(), 0, 0}, nullptr, LandingMarkSeconds);
}

}  // namespace Kestova
