/*
 * Moves the networked match's ball in fixed point and tells the match where it came down. A strike
 * enters through DoFrameAttackBall, which swaps the ball's skills, draws a landing and a height,
 * builds a curve and starts the flight; DoFrameUpdate then advances it step by step until Fly or
 * the net reaches OnFallPlane. The logic lives in `state`, which WalkState hands over whole, while
 * the transforms, the skin and the effects follow it. An ultimate may borrow the ball in between
 * through DoFramePullBall and ReturnPulledBall.
 */
#include "lockstep/ball/KestovaBehaviour.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "engine/platform/Device.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/fixed/FSBoxCollision.h"
#include "game/fixed/FSTime.h"
#include "game/fixed/FSTool.h"
#include "game/view/GameShadows.h"
#include "game/view/SiteUltimateBG.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {
namespace {

using MKFrameSync::Componet::FSComponet;
using MKFrameSync::Componet::FSTime;
using MKFrameSync::Componet::FSTool;
using ShowType = MKFrameSync::Componet::FSTransform::ShowType;

constexpr int FallbackSkin = 1;
constexpr float HitEffectSeconds = 1;

/// How far behind the net a ball may land.
constexpr FixedPoint NearestLanding = 2;
constexpr FixedPoint FarthestLanding = 8;
/// A flight takes from the one to the other many seconds, as its length goes from nothing to `MaxPathWight`.
constexpr FixedPoint minPathTime = FixedPoint::Ratio(1, 2);
constexpr FixedPoint maxPathTime = FixedPoint::Ratio(3, 2);
// A flight from -8 to 8 is this wide. The time is not clamped, so a wider one takes longer than
// `maxPathTime`.
constexpr FixedPoint MaxPathWight = 16;
/// The share of its way at which a ball has landed.
const FixedPoint JudgeNum{0.985f};
constexpr FixedPoint smashPauseTime = 3;
/// Where a ball is seen to lie after it has met the net.
constexpr FixedPoint NetRebound = FixedPoint::Ratio(1, 2);
constexpr FixedPoint RestingHeight = FixedPoint::Ratio(1, 4);

MiniKestovaData& Match() {
    return *GameMgr::Instance().GameData;
}

bool IsSmash(const AttackBallData& data) {
    return data.AttackBallType == EAttackBallType::SmashAttack;
}

bool IsPerfect(const AttackBallData& data) {
    return data.ColliderType == EColliderType::perfect;
}

void StepCharge(const AttackBallData& data) {
    IsSmash(data) ? data.player->OnMinDougCount() : data.player->OnAddDougCount();
}

void PunishSmashes(KestoPlayer& striker) {
    const int smashes = striker.GameRecord().curSeriesSmashAttackCount;
    if (smashes >= MatchData::SmashesThatKnockDown) striker.PlayerStateBase.EnterState(EPlayerState::StateHit);
    if (smashes == MatchData::SmashesThatRepel) striker.PlayerStateBase.EnterState(EPlayerState::StateRepel);
}

}  // namespace

void KestovaBehaviour::OnCreate() {
    FSTransform = GetNode().GetComponent<MKFrameSync::Componet::FSTransform>();
    FSTransform->mShowType = ShowType::Direct;
    FSRealTransform = GetNode().Require<MKFrameSync::Componet::FSTransform>("FSTransform");
    GetNode().Require("RealPos")->SetActive(GameConfigMgr::GameMainConfig().FSShowRealPos);
    PutOnSkin();
}

void KestovaBehaviour::PutOnSkin() {
    auto& chosen = UserData::Instance().MyRoleData->curBallSkin;
    if (chosen.Value() == 0) chosen.SetValue(FallbackSkin);
    Ball = MiniKestovaData::Build(fmt::format("Assets/Games/Kestova/Prefabs/Ball/{}.prefab", chosen.Value()),
                                  GetNode().Require("Model/Sphere"));
    ballShowState = Ball->GetComponent<IBallBehaviour>();

    float shadowSize = 1;
    if (const auto* row = GameConfigMgr::GameData->BallSkinDataDic.Find(chosen.Value())) {
        Ball->SetLocalScale((*row)->modelSize);
        shadowSize = (*row)->colliderSize;
    }
    GameShadows::AddGameShadows(GetNode(), shadowSize);
}

void KestovaBehaviour::InitFSCom() {
    FSCollision = FSComponet::AddCom<MKFrameSync::Componet::FSBoxCollision>(FSRealTransform->GetNode());
}

void KestovaBehaviour::OnFrame() {
    if (!isClone) GameMgr::Instance().ScreenEffectMgr().SetBallScreen(GetNode().Position());
    FSRealTransform->GetNode().SetPosition(state.position.ToVector3());
    ballShowState->OnUpdate();
}

void KestovaBehaviour::SetPos(Fix64Vector2 pos) {
    state.position = pos;
    FSTransform->SetFSPosition(pos);
    FSRealTransform->SetFSPosition(pos);
}

void KestovaBehaviour::JumpTo(Fix64Vector2 pos) {
    SetPos(pos);
    GetNode().SetPosition(pos.ToVector3());
}

void KestovaBehaviour::Face(Fix64Vector2 way) const {
    GetNode().SetRotation({0, 0, std::atan2(way.Y.ToFloat(), way.X.ToFloat()) * RadiansToDegrees});
}

void KestovaBehaviour::DoFrameAttackBall(const AttackBallData& data) {
    ShowStrike(data);
    // The effect and sound come first, so a struck copy still shows its hit. Nothing may touch the
    // ball after Remove has destroyed its node.
    if (isClone) return Remove();
    if (GameStateMgr::Instance().GameState() != EGameState::GameStart) return;

    KestoPlayer& striker = *data.player;
    // The rally's end has put out the ultimate button, though the charge lasts.
    if (!std::exchange(Match().IsServeBall, true)) EventManager::PostEvent(EventKey::Game_Ball_Serve);
    Match().SiteUltimateBGCode->ExitAnim(EPlayerChair::Left);
    Match().SiteUltimateBGCode->ExitAnim(EPlayerChair::Right);
    // From here a cut-short ultimate has nothing to give back, so it cannot undo this strike.
    state.pull.reset();
    // Chosen before the skills are entered, so that a call to FlyStraight from there lasts until
    // PlanFlight reads the type.
    state.EPathType = IsSmash(data) ? EPathType::line : EPathType::parabola;
    ballShowState->ResetState();
    ballShowState->SetIsShow(true);

    // Looks at the skills of the previous strike, so it has to run before the exchange below:
    // whoever returns a LightningBall is hit by it.
    if (std::ranges::count(state.lastBallSkillList, EBallSkill::LightningBall) > 0) {
        striker.PlayerStateBase.EnterState(EPlayerState::StateHit);
    }
    BallSkill.ExitState(std::exchange(state.lastBallSkillList, data.BallSkillList));
    const bool startsFlight = BallSkill.EnterState(data.BallSkillList, striker);
    state.lastAttackPlayer = striker.ChairType;
    // When EnterState says no, no values are drawn and this method leaves the earlier path and its
    // progress as they were.
    if (startsFlight) {
        PlanFlight(striker.ChairType);
        SetPathStart();
    }

    AttackBall(striker, data.AttackBallType);
    state.IsPauseMove = false;
    StepCharge(data);
    PunishSmashes(striker);
    ballShowState->SetPerfectEffect(IsPerfect(data));
    ballShowState->AttactState();
    // A strike is worth two pips.
    StepCharge(data);
}

void KestovaBehaviour::Remove() {
    Match().RemoveBallBehaviour(*this);
    FSComponet::DestroyGo(GetNode());
}

void KestovaBehaviour::ShowStrike(const AttackBallData& data) const {
    GameMgr::Instance().SoundEffectManger->CreateScreenEffect(IsPerfect(data) ? "Fx-wanmei" : "UI/Fx-PuTongJQ",
                                                              state.position.ToVector3(), ScreenEffectMgr::parent(),
                                                              HitEffectSeconds);
    // Smash outranks perfect here: a perfect smash has the perfect effect but the smash sound and
    // no vibration.
    Music::PlayEffect(IsSmash(data) ? Music::Smash : IsPerfect(data) ? Music::Perfect : Music::Kick);
    if (IsPerfect(data) && !IsSmash(data) && data.player->IsSelf()) Device::Vibrate(Device::Haptic::Tick);
}

// Both values are drawn for every flight, and in this order.
void KestovaBehaviour::PlanFlight(EPlayerChair striker) {
    const GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    state.NextFallPlanePoint = FSTool::Randge(NearestLanding, FarthestLanding);
    state.NextHight = FSTool::Randge(FixedPoint(tuning.minNetHight), FixedPoint(tuning.maxNetHight));
    state.StartPoint = state.position.X;
    // The net stands at x 0, and a ball lands across from its striker: a draw of 5 becomes 5 for
    // Left and -5 for Right.
    state.FallPlanePoint = striker == EPlayerChair::Left ? state.NextFallPlanePoint : -state.NextFallPlanePoint;

    const Fix64Vector2 crossing{FixedPoint(0), state.NextHight};
    const Fix64Vector2 landing{state.FallPlanePoint, FixedPoint(0)};
    // A parabola that starts at x 0 shares its x with the crossing, so CreatParabola gives the
    // straight line to the landing.
    state.pathFunc = state.EPathType == EPathType::line ? PathCompute::CreatLine(state.position, landing)
                                                        : PathCompute::CreatParabola(state.position, crossing, landing);
}

void KestovaBehaviour::SetPathStart() {
    // PlanFlight must have set both ends. From x -6 to 2 the width is 8, half of 16, which gives
    // 0.5 + 1 * 0.5 = 1 second and a speed of 1.
    const FixedPoint PathWight = FixedPoint::Abs(state.FallPlanePoint - state.StartPoint);
    const FixedPoint pathTime = minPathTime + (maxPathTime - minPathTime) * (PathWight / MaxPathWight);
    state.ballspeed = 1 / pathTime;
    state.curmoveper = 0;
    state.openmove = true;
    FSTransform->mShowType = ShowType::Tween;
}

void KestovaBehaviour::DoFrameUpdate() {
    // Progress stands still during a hold, so the flight goes on from the same point, in the very
    // step that finds the time past.
    if (state.IsPauseMove && FSTime::Current().fixTime > state.pauseTime) state.IsPauseMove = false;
    if (state.openmove && !state.IsPauseMove) Fly();
    BallSkill.OnUpdate();
}

void KestovaBehaviour::Fly() {
    // Progress in time is eased into distance: flying from -6 to 2, a covered share of 0.5 puts
    // the ball at x -2, and the curve supplies the height there.
    state.curmoveper += state.ballspeed * FSTime::Current().fixedDeltaTime;
    const FixedPoint covered = GameConfigMgr::GameMainConfig().KestoCanve(state.curmoveper);
    const FixedPoint x = state.StartPoint + (state.FallPlanePoint - state.StartPoint) * covered;
    const Fix64Vector2 next{x, state.pathFunc(x)};
    // Needs the old position, so it comes before SetPos; afterwards the difference would be zero.
    Face(next - state.position);
    SetPos(next);
    if (covered >= JudgeNum) OnFallPlane();
}

void KestovaBehaviour::OnFallPlane() {
    state.openmove = false;
    GameStateMgr::Instance().DecideRally(state.position.X);
    ShowFallPlane();
}

// Only the picture drops, back to the side that it came from.
void KestovaBehaviour::OnColliderNet() {
    const FixedPoint rebound = state.StartPoint < 0 ? -NetRebound : NetRebound;
    // Decides the rally first, from the position at the net. Afterwards only FSTransform moves,
    // and `state.position` stays.
    OnFallPlane();
    FSTransform->SetFSPosition({rebound, RestingHeight});
}

void KestovaBehaviour::ShowFallPlane() const {
    ballShowState->FallPlaneState();
    ballShowState->ResetState();
    Music::PlayEffect(Music::Bounce);
}

// The last draws stay, for the decoys of the next serve.
void KestovaBehaviour::ResetRally() {
    BallSkill.ExitState(std::exchange(state.lastBallSkillList, {}));
    // Whatever is not named here falls back to its default: no pull, no hold, no last striker and
    // a FallPlanePoint of NotDrawn.
    state = {.position = state.position, .NextHight = state.NextHight, .NextFallPlanePoint = state.NextFallPlanePoint};
    ballShowState->ResetState();
    ballShowState->SetIsShow(true);
}

void KestovaBehaviour::SetSmashPause(bool isPause) {
    state.IsPauseMove = isPause;
    if (isPause) state.pauseTime = FSTime::Current().fixTime + smashPauseTime;
}

void KestovaBehaviour::DoFramePullBall(Fix64Vector2 pos) {
    // The first call alone records how things stood; later ones merely move the ball. It must
    // precede the next two lines, or the record would hold the pull's own values.
    if (!state.pull) state.pull = Pull{state.position, state.openmove, Match().IsServeBall};
    Match().IsServeBall = true;
    state.openmove = false;
    SetPos(pos);
}

void KestovaBehaviour::ReturnPulledBall() {
    // Emptying it here makes a second return do nothing. The pull leaves the curve and its
    // progress alone, so Fly resumes where it stopped.
    const std::optional<Pull> pull = std::exchange(state.pull, std::nullopt);
    if (!pull) return;
    Match().IsServeBall = pull->wasServed;
    state.openmove = pull->wasFlying;
    SetPos(pull->from);
    ballShowState->SetIsShow(!BallSkill.GetCurSkillState(EBallSkill::MomentMoveBall));
}

void KestovaBehaviour::WalkState(StateWalk& walk) {
    // The transforms are not walked, so after a restore OnStateRestored has to place them from
    // `state.position`.
    walk(state);
    BallSkill.WalkState(walk);
}

}  // namespace Kestova
