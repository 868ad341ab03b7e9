/*
 * Picks a player's stroke, plays its clip and lets the clip's events do the rest. Starting a clip
 * first undoes what the previous one left open; then its events open and close the contact window,
 * begin a leap or set off an ultimate. Kicks and headers wait until an area finds a ball, while
 * smashes and ultimates strike the main ball outright. All of them end in AttackBall, which grades
 * and counts the strike, adds the skills and hands it to the ball.
 */
#include "frame/helpers/Util.h"
#include "game/ball/IBallBehaviour.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/AreaDetectionTool.h"
#include "lockstep/player/FS_Animator.h"
#include "lockstep/player/KestoPlayer.h"
#include "lockstep/player/PlayerFigure.h"
#include "lockstep/player/UIAreaDetectionTool.h"

namespace Kestova {
namespace {

constexpr FixedPoint AttackSpeed = 6;

EAttackBallType StrToAnimState(std::string_view text) {
    return TryParseEnum<EAttackBallType>(Util::RemoveNumber(text)).value_or(EAttackBallType::None);
}

}  // namespace

// A contact that is too early has no grade, and still strikes the ball.
EColliderType FSAttackBallGrade::GradeAt(int frame) const {
    // Tested first, because the perfect steps may lie inside the bad ones. With Perfect (5, 8) and
    // bad (3, 10), step 2 has no grade, 3 and 4 are bad, 5 to 7 perfect, 8 and 9 bad, and 10 a
    // miss.
    if (Perfect.x <= frame && frame < Perfect.y) return EColliderType::perfect;
    if (frame < bad.x) return EColliderType::None;
    return frame < bad.y ? EColliderType::bad : EColliderType::miss;
}

// Choosing a stroke.

bool KestoPlayer::IsMeetSmashAttack() const {
    return condition.dougCount > 0 && !logic.isStartSamshMove && SmashAttackTool->Intersect(BallPosition());
}

bool KestoPlayer::IsMeetHeadAttack() const {
    return AreaToolDic.At(std::string(GameDefine::KEY_Skill_HeadAttack))->Intersect(BallPosition());
}

EAttackBallType KestoPlayer::AutoAttack() const {
    // The smash goes before the header when both would reach the ball. A kick is the fallback,
    // even with the ball out of reach.
    if (IsMeetSmashAttack()) return EAttackBallType::SmashAttack;
    return IsMeetHeadAttack() ? EAttackBallType::HeadAttack : EAttackBallType::FootAttack;
}

void KestoPlayer::Attack(std::string_view key) {
    OnAttackCallBack(StrToAnimState(key));
}

void KestoPlayer::UseUltimateSkill() {
    // OnAttackCallBack refuses a busy player without a word, so the same test is made here first;
    // otherwise a refused ultimate would still cost the charge.
    if (!IsRallyOn() || !IsMeetAttackBall() || !IsMeetUtimateSkill()) return;
    OnAttackCallBack(EAttackBallType::UltimateSkill);
    OnClearDougCount();
    ++statistics.spaceSkillCount;
    ++GameRecord().ultimateSkill;
    Figure->SpendUltimate();
}

void KestoPlayer::OnAttackCallBack(EAttackBallType kind) {
    if (!IsMeetAttackBall()) return;
    StartClip(NameOf(kind));
    logic.curAttackState = kind;
    const XmlConfig::SkillAttribute* cost = XmlConfig::RowOf(AnimToSkillDataDic, kind);
    // Stamina is no condition for a stroke: one that costs more than is left still starts, and the
    // bar stops at 0. A kind without a row costs nothing.
    if (cost && GameConfigMgr::GameMainConfig().isDeductPower) PowerBehaviour(PowerCost, FixedPoint(cost->reducePower));
}

// Clips.

void KestoPlayer::FallDown() {
    // curAttackState keeps the last stroke, but StartClip closes the contact window, so a fall
    // cannot strike with it.
    StartClip(GameDefine::AnimState_Hit);
    Figure->ShowKnockDown();
    RecordKnockDown();
}

void KestoPlayer::StartClip(std::string_view key) {
    AbandonClip();
    fS_Animator->StartEvent(key);
    Figure->SetAnimatorPlay(key);
    OnAnimPlay(key);
}

// A clip that is cut short never reaches the events that would undo its earlier ones.
void KestoPlayer::AbandonClip() {
    CloseContactWindow();
    logic.isLimitMove = false;
    // Has to come before Land, which clears the flag that tells of the held ball.
    if (logic.isStartSamshMove) MainBall()->SetSmashPause(false);
    // StrikeWithUltimate clears this flag, so only a ball that was pulled and not yet struck is
    // given back.
    if (std::exchange(logic.hasPulledBall, false)) {
        MainBall()->ReturnPulledBall();
        Figure->EndUltimate();
    }
    Land();
    Figure->SetSpotlight(false);
}

void KestoPlayer::DoFrameEventCallBack(std::string_view key) {
    if (key == GameDefine::KEY_ANIM_EVENT_LimitMove) logic.isLimitMove = true;
    if (key == GameDefine::KEY_ANIM_EVENT_CancelLimitMove) logic.isLimitMove = false;
    if (key == GameDefine::KEY_ANIM_EVENT_ENTER_C) logic.IsUpdateCollideDetection = true;
    if (key == GameDefine::KEY_ANIM_EVENT_OVER_C) CloseContactWindow();
    if (key == GameDefine::KEY_ANIM_Samesh_Move) DoFrameStartSmashBall();
    if (key == GameDefine::KEY_ANIM_Samesh) DoFrameSmashBall();
    if (key == GameDefine::KEY_ANIM_Skill_Hand_Up_Effect) ShowUltHandUp();
    if (key == GameDefine::KEY_ANIM_Skill_Hand_Effect) ShowUltHandEffect();
    // The rally may have ended during the wind-up, and then the ultimate strikes nothing.
    if (key == KEY_StartUlt && IsRallyOn()) UseUltFirstOrder();
}

FixedPoint KestoPlayer::GetAnimEventTime(std::string_view animKey, std::string_view eventKey) const {
    const XmlConfig::FSAnimEventDic* events = AnimEventDic.Find(std::string(animKey));
    return events ? events->GetEventTime(eventKey) : 0;
}

// Kicks and headers.

void KestoPlayer::ColliderDetectionUpdata() {
    const EAttackBallType stroke = logic.curAttackState;
    const bool needsContact = stroke == EAttackBallType::FootAttack || stroke == EAttackBallType::HeadAttack;
    // Other strokes strike from an event of their clip and need no contact.
    if (logic.IsUpdateCollideDetection && needsContact) SkillColliderUpdate(NameOf(stroke));
}

void KestoPlayer::SkillColliderUpdate(const std::string& clip) {
    const XmlConfig::AnimationClipData* row = XmlConfig::RowOf(AnimationConfigDic, clip);
    if (!row || !AreaToolDic.Contains(row->HarmAreaKey)) return;
    for (const auto& [name, area] : AreaToolDic) {
        if (!Contains(name, clip)) continue;
        const std::vector<Ref<KestovaBehaviour>> balls = area->AreaDetectionUpdate();
        if (balls.empty()) continue;
        // Closed at the first area that finds a ball, so one stroke makes one contact and cannot
        // strike again on the next step.
        CloseContactWindow();
        // Striking the main ball ends a rain, and takes its copies out of play.
        for (const Ref<KestovaBehaviour>& ball : balls) {
            if (ball && std::ranges::count(GameData->ballList, ball) > 0) AttackBall(*ball);
        }
        return;
    }
}

// The smash.

void KestoPlayer::DoFrameStartSmashBall() {
    // The ball is held so that it is still there when the clip reaches the strike.
    MainBall()->SetSmashPause(true);
    logic.isStartSamshMove = true;
    PlayerEffects::ShowTakeOff(Figure->EffectOrigin());
    const FixedPoint seconds = GetAnimEventTime(GameDefine::AnimState_SmashAttack, GameDefine::KEY_ANIM_Samesh);
    LeapToBall(RoleConfig->role.SmashBallOffset, seconds, Ease::OutQuad);
}

void KestoPlayer::DoFrameSmashBall() {
    logic.isStartSamshMove = false;
    AttackBall(*MainBall());
    // Comes after the strike, so that the player is still up at the ball when it hits.
    Land();
}

void KestoPlayer::LeapToBall(Vector2 figureOffset, FixedPoint seconds, Ease ease) {
    // Side is -1 on the left, so an offset of 0.5 becomes -0.5 there.
    figureOffset.x *= Side().ToFloat();
    Figure->Leap(BallPosition().ToVector2() + figureOffset, seconds.ToFloat(), ease);
    // The logic position does not wait for the figure's flight, which is only shown.
    SetMovePos(BallPosition());
}

void KestoPlayer::Land() {
    logic.isStartSamshMove = false;
    // The player stays below the point it leapt to: from (3, 4) it comes down at (3, 0).
    SetMovePos({logic.position.X, 0});
    Figure->Land();
}

// The ultimate.

void KestoPlayer::ShowUltHandUp() {
    Figure->SetSpotlight(true);
}

void KestoPlayer::ShowUltHandEffect() {
    Figure->AnnounceUltimate();
}

void KestoPlayer::PullBall(Fix64Vector2 pos, bool isShown) {
    if (!IsRallyOn()) return;
    // From here until the strike, a clip that is cut short has to give the ball back.
    logic.hasPulledBall = true;
    MainBall()->DoFramePullBall(pos);
    if (!isShown) MainBall()->ballShowState->SetIsShow(false);
}

void KestoPlayer::StrikeWithUltimate(EBallSkill skill, EColliderType grade) {
    // Cleared before the strike, so that the next clip does not take back a ball that is already
    // on its way.
    logic.hasPulledBall = false;
    AttackBallData strike;
    strike.ColliderType = grade;
    strike.BallSkillList = {skill};
    AttackBall(*MainBall(), std::move(strike));
}

// The strike.

EColliderType KestoPlayer::AttackBallGrade() const {
    const FSAttackBallGrade* windows = AttackBallGradeDic.Find(std::string(fS_Animator->CurAnimKey()));
    return windows ? windows->GradeAt(fS_Animator->GetFrame()) : EColliderType::None;
}

// A miss leaves the ball alone, and otherwise counts like any strike.
void KestoPlayer::AttackBall(KestovaBehaviour& ball, AttackBallData strike) {
    strike.player = this;
    strike.attackSpeed = AttackSpeed;
    strike.AttackBallType = logic.curAttackState;
    // A grade given by the caller stands; only without one does the step of the clip decide.
    if (strike.ColliderType == EColliderType::None) strike.ColliderType = AttackBallGrade();
    SkillTriggerData.CountStrike(strike.AttackBallType, std::exchange(logic.CurBureauIsMove, false));
    RecordCurGameData(strike);
    // Added behind a skill that the ultimate has already put in the list.
    for (const EBallSkill skill : SkillState.EnterAllSkillState()) strike.BallSkillList.push_back(skill);

    Figure->ShowGrade(strike.ColliderType);
    if (strike.ColliderType != EColliderType::miss) ball.DoFrameAttackBall(strike);
    // Kept until last, because RecordCurGameData needs MyBallType to be still the stroke before
    // this one.
    GameStateMgr::Instance().RecordBothBallType(ChairType, strike.AttackBallType);
}

}  // namespace Kestova
