/*
 * Decides whether an offered skill fires, then runs its effect and its cooldown as two separate
 * routines. InitSkillConfig has to find the level's values first, or every offer is refused.
 * OnSkillEnter tests release way and cooldown, and on success goes through Begin, which starts
 * both routines, before the holder pays. A derived class supplies the effect in OnUpdate and can
 * await RunForItsTime there to count down and exit.
 */
#include "localmatch/skills/KestoSkillBase.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/skills/BallCharges.h"
#include "localmatch/skills/BallWatchers.h"
#include "localmatch/skills/SkillTriggerData.h"
#include "localmatch/skills/TimedSkills.h"

namespace EXName {
namespace {

using Kestova::GameConfigMgr;

constexpr int PlayedLevel = 1;

// The fold compares `kind` with each OwnKind in turn and adds a component only on a match;
// otherwise `added` passes through unchanged, so an unknown kind gives an empty Ref.
template <class... Skills>
Ref<KestoSkillBase> AddOfKind(Node& character, int kind) {
    Ref<KestoSkillBase> added;
    ((added = Skills::OwnKind == kind ? character.AddComponent<Skills>() : added), ...);
    return added;
}

}  // namespace

Ref<KestoSkillBase> KestoSkillBase::AddSkil(Node& character, int kind, int /*level*/) {
    return AddOfKind<SKInfinitePower, SKEconomizePower, SKQuickMove, SKAutoStop, SKSlowBall, SKHighLift, SKComeNetBall,
                     SKCloakingBall, SKLightningBall, SKQuickBall, SKAirWall, SKClonedBall>(character, kind);
}

void KestoSkillBase::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &KestoSkillBase::OnRallyEnd});
    EventManager::RegisterEvent(EventKey::Game_State_GameOver, {this, &KestoSkillBase::OnRallyEnd});
    // RunForItsTime keeps going only while UseState is UseIng, and this callback is what sets it
    // when Begin and End announce a state.
    OnSkillState = {this, [this](int, ESkillUseState state) { UseState = state; }};
}

void KestoSkillBase::InitSkillConfig(int /*level*/) {
    const auto& table = *GameConfigMgr::SkillsUpgrading;
    if (!table.SkillsUpgradingDic.Contains(Kind())) return Log::Error(fmt::format("skill config no kind {}", Kind()));
    curLevleData = table.FindLevel(Kind(), PlayedLevel);
    if (!curLevleData) Log::Error(fmt::format("skill config no level {}{}", Kind(), PlayedLevel));
}

bool KestoSkillBase::PassesReleaseTest(PlayerBehaviour& holder) const {
    if (ReleaseWay() == OnRequest) return true;
    if (ReleaseWay() == XMLTypeDefine::PassivitySkill) return Random::Range(0, 101) < curLevleData->Prob;

    const auto& catalogue = GameConfigMgr::SkillsUpgrading->GameSkillDic;
    if (ReleaseWay() != XMLTypeDefine::TriggerSkill || !catalogue.Contains(Kind())) return meetProb;
    const auto condition = static_cast<ESkillTriggerID>(catalogue.At(Kind())->TriggerKind);
    return holder.GetSkillTriggerData().GetSkillTruggerState(condition, Time::Now(), holder);
}

void KestoSkillBase::OnSkillEnter(PlayerBehaviour& holder) {
    // Refusing here leaves ForceMeetProb set, so a forced pass waits for an offer that gets beyond
    // this test.
    if (!curLevleData || (ReleaseWay() == XMLTypeDefine::TriggerSkill && UseState == ESkillUseState::UseIng)) {
        meetProb = false;
        return;
    }
    const bool isForced = std::exchange(ForceMeetProb, false);
    // A forced pass overrides chance and condition but not the cooldown, and is used up even if
    // the cooldown blocks it. The release test runs first in any case, so a condition that counts
    // strikes starts again even when nothing fires.
    meetProb = (PassesReleaseTest(holder) || isForced) && !isCD;
    if (!meetProb) return;

    ++holder.triggerSkillCount;
    Begin(holder);
    holder.PowerBehaviour(PowerCost, curLevleData->power);
    Property.OnUse(holder.GetChairType(), Kind());
}

void KestoSkillBase::Begin(PlayerBehaviour& holder) {
    StopRoutines();
    // Set before the effect starts, because the effects use `player` from their first line.
    player = holder;
    effectRoutine = Run(OnUpdate());
    Run(OnCDUpdate());
    OnSkillState(Kind(), ESkillUseState::UseIng);
}

void KestoSkillBase::End() {
    effectRoutine.Stop();
    OnSkillState(Kind(), ESkillUseState::Over);
}

void KestoSkillBase::OnSkillExit() {
    End();
    Property.TimePer = 1;
    ShowProperty();
}

// The virtual exit lets each skill undo its own effect. Clearing isCD makes the skill ready for
// the next rally even if its cooldown time has not run out.
void KestoSkillBase::OnRallyEnd() {
    OnSkillExit();
    isCD = false;
}

Routine KestoSkillBase::OnCDUpdate() {
    isCD = true;
    const double end = Time::Now() + curLevleData->cd;
    OnCDPre(Kind(), 1);
    co_await EndOfFrame();
    while (Time::Now() < end) {
        // With a cd of 10 and 4 seconds left this reports 0.4. A cd of 0 never enters the loop, so
        // there is no division by zero.
        OnCDPre(Kind(), static_cast<float>(end - Time::Now()) / curLevleData->cd);
        co_await EndOfFrame();
    }
    OnCDPre(Kind(), 0);
    isCD = false;
}

Routine KestoSkillBase::RunForItsTime() {
    const double end = Time::Now() + UserTime();
    Property.TimePer = 1;
    // The firing is announced after the effect has begun, so even an effect of no length must not exit before that.
    co_await EndOfFrame();
    while (Time::Now() < end && UseState == ESkillUseState::UseIng) {
        OnEffectFrame();
        Property.TimePer = static_cast<float>(end - Time::Now()) / UserTime();
        ShowProperty();
        co_await EndOfFrame();
    }
    OnSkillExit();
}

Ref<KestovaBehaviour> KestoSkillBase::Ball() {
    return Kestova::GameMgr::Instance().EXGameData->KestovaCode();
}

bool KestoSkillBase::IsBallOnOwnHalf() const {
    // With Side() -1 and the ball at x = -3 the product is 3, so the ball is on the holder's half;
    // at x = 0 it is on neither.
    return Ball()->BallPosition().x * player->Side() > 0;
}

}  // namespace EXName
