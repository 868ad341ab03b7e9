/*
 * Keeps a player's stamina, ultimate charge and rally statistics. UpdatePower moves powerValue by
 * what the current animation costs or regains and turns the result into a walking speed and a band
 * on the screen, while single costs and gains come through PowerBehaviour. Both do nothing before
 * the serve. The base class counts the pips of charge; the overrides here then refresh the
 * display, and a gained pip may also start the AI's delayed ultimate. The record methods write
 * down each strike and the outcome of a rally.
 */
#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/GameMgr.h"
#include "game/match/RallyTasks.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/ILocalMatchScreen.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "localmatch/skills/KestoSkillBase.h"
#include "localmatch/skills/SkillTriggerData.h"

namespace EXName {
namespace {

using namespace Kestova;

/// After each pip that leaves its charge full, the AI may decide on its ultimate, and then hesitates.
constexpr int AIUltimateChance = 30;
constexpr float AIUltimateLongestWait = 2;

EGameState State() {
    return GameStateMgr::Instance().GameState();
}

}  // namespace

// Stamina.

bool KestoPlayer::IsRallyRunning() const {
    return State() == EGameState::GameStart && GameData->IsServeBall;
}

void KestoPlayer::UpdatePower() {
    if (!IsRallyRunning()) return;
    const bool mayRegain = pausePowerRegain < Time::Now();
    // Both rates are multiplied by the fixed step, so they are amounts per second. Walking goes
    // through SpendPower and its discounts; the regain is added as it stands.
    if (IsAnimMove()) SpendPower(roleProperty.PowerConsume * Time::FixedDelta);
    if (IsAnimStandby() && mayRegain) powerValue += roleProperty.PowerRecover * Time::FixedDelta;

    if (powerValue > 0) {
        UpdatePowerBand();
    } else {
        // An empty player is slowed for this step at least. Without isPausePowerRegain the stamina
        // is refilled at once, and the next step picks the band again. With it, regaining stops
        // until the cooldown has passed. If the player is not standing by when it ends, the
        // stamina is still 0 and a new pause begins.
        SetPowerSpeedPer(ExhaustedSpeedPer);
        if (!isPausePowerRegain) {
            powerValue = RoleConfig->role.power;
        } else if (mayRegain) {
            pausePowerRegain = Time::Now() + pausePowerRegainCD;
        }
    }
    // OnAttack compares the stamina with exactly 0, so an overdraft has to be cut back to that
    // value.
    powerValue = Clamp(powerValue, 0, RoleConfig->role.power);
}

// Each maxPower is an exclusive upper limit, and attenuation1 is tested first, so it has to hold
// the lower one. With limits of 20 and 50, a value of 19 is Exhausted, 20 is Tired and 50 is
// Fresh.
void KestoPlayer::UpdatePowerBand() {
    const XmlConfig::RoleXml& role = RoleConfig->role;
    if (powerValue < static_cast<float>(role.attenuation1.maxPower)) {
        SetPowerBand(Exhausted, role.attenuation1.moveBuff);
    } else if (powerValue < static_cast<float>(role.attenuation2.maxPower)) {
        SetPowerBand(Tired, role.attenuation2.moveBuff);
    } else {
        SetPowerBand(Fresh, 1);
    }
}

void KestoPlayer::SetPowerBand(int band, float speedPer) {
    SetPowerSpeedPer(speedPer);
    // The bar shows the stamina of the chair's own player.
    if (!IsCloned) ILocalMatchScreen::Current().ShowStamina(ChairType, band);
}

// DampingPowerPer is a percentage that applies to the AI alone: with EconomizePowerPer at 1 and a
// damping of 80, a cost of 10 takes 8 from the AI and 10 from a human.
void KestoPlayer::SpendPower(float cost) {
    if (IsExpendPower) powerValue -= cost * EconomizePowerPer * (IsAIControl() ? DampingPowerPer / 100 : 1);
}

void KestoPlayer::PowerBehaviour(int type, float value) {
    if (!GameData->IsServeBall) return;
    // A gain is dropped while the player stands by, when UpdatePower is already the one to regain.
    if (type == PowerGain && !IsAnimStandby()) powerValue += value;
    if (type == PowerCost) SpendPower(value);
    powerValue = Clamp(powerValue, 0, RoleConfig->role.power);
}

void KestoPlayer::ResetPower() {
    powerValue = RoleConfig->role.power;
    SetPowerBand(Fresh, 1);
}

void KestoPlayer::LightningBehaviour(float Power, float time) {
    // The drain follows the rules of PowerBehaviour, so before the serve it costs nothing, yet the
    // player is still rooted for `time`.
    PowerBehaviour(PowerCost, Power);
    IsClampMove = true;
    // Heights over the anchor, in canvas units.
    GameMgr->SoundEffectManger->CreateEffect("Pre-ShanDianQiu-SJ", {0, 85, 0}, ScreenAnchor(), 2, false);
    GameMgr->SoundEffectManger->CreateEffect("Pre-ShanDianQiu-PX", {0, 65, 0}, ScreenAnchor(), time, false);
    WaitForTheDelay::WaitTime(*this, time, [this] { IsClampMove = false; });
}

// The charge and the ultimate.

void KestoPlayer::OnAddDougCount() {
    // The base call comes first because the display and the AI's decision both read dougCount.
    PlayerBehaviour::OnAddDougCount();
    UpdateMinDougCount();
    AIOnUseSpaceSkill();
}

void KestoPlayer::OnMinDougCount() {
    PlayerBehaviour::OnMinDougCount();
    UpdateMinDougCount();
}

// The button is not told, so it stays lit for the ultimates that take a second press.
void KestoPlayer::OnClearDougCount() {
    PlayerBehaviour::OnClearDougCount();
    ILocalMatchScreen::Current().ShowCharge(ChairType, 0);
}

void KestoPlayer::UpdateMinDougCount() {
    if (IsCloned) return;
    ILocalMatchScreen::Current().ShowCharge(ChairType, dougCount);
    if (IsSelf()) EventManager::PostEvent(EventKey::Game_My_MeetSpaceSkill, {"state", IsMeetUtimateSkill()});
}

// Refused once the rally or match is over, in the air, and for clones. The charge is not looked at
// here; AIOnUseSpaceSkill does so before it starts its wait.
void KestoPlayer::OnUseSpaceSkill() {
    if (State() == EGameState::MinGameEnd || State() == EGameState::GameOver) return;
    if (Getpos().y > StandingHeight || IsCloned) return;
    curAttackState = EAttackBallType::UltimateSkill;
    ++spaceSkillCount;
    if (SpaceSkillLevel() == EUltState::FirstOrder) UseUltFirstOrder();
    if (SpaceSkillLevel() == EUltState::SecondOrder) UseUltSecondOrder();
    if (SpaceSkillLevel() == EUltState::ThirdOrder) UseUltThirdOrder();
    // Cleared only after the handler of the current order has run, so that the handler still finds
    // the charge it was called with.
    OnClearDougCount();
    if (IsSelf()) ++GameRecord().ultimateSkill;
}

void KestoPlayer::OnShowSpaceSkillEvent() {
    ILocalMatchScreen::Current().PlayUltimate(ChairType);
    PlayerEffects::AnnounceUltimate(ChairType, Kind(), Getpos());
}

void KestoPlayer::AIOnUseSpaceSkill() {
    const auto& tuning = GameConfigMgr::GameMainConfig();
    if (!tuning.rightPlayIsAI || !tuning.isAutoSpace || !IsMeetUtimateSkill() || !IsEnemy()) return;
    // A wait that is already running blocks another, so further pips cannot queue a second
    // ultimate.
    if (!Util::RandomBool(AIUltimateChance) || UserData::Instance().isGuide || waitUseSoaceSkill.IsRunning()) return;
    waitUseSoaceSkill = WaitForTheDelay::WaitTime(*this, Random::Range(0.0f, AIUltimateLongestWait), [this] {
        // The rally may have ended during the wait, so the state is tested again.
        if (State() == EGameState::GameStart) OnUseSpaceSkill();
    });
}

// Equipped skills.

void KestoPlayer::OnFixationOneSecond_10() {
    if (IsRallyRunning()) UseProbSkill();
}

void KestoPlayer::OnUseMediumSkill() {
    UseSkill(GameData->myStruct.curMediumSkill);
}

void KestoPlayer::OnUseCommonSkill() {
    UseSkill(GameData->myStruct.curCommonSkill);
}

// Built on first use and then kept, so minAttackTime is read from the cloaking skill just once.
// Without that skill or its level data it stays at its default.
SkillTriggerData& KestoPlayer::RecordGameData() {
    if (recordGameData) return *recordGameData;
    recordGameData = std::make_unique<SkillTriggerData>();
    const Ref<KestoSkillBase> cloak = GetSkillBase(static_cast<int>(EBallSkill::CloakingBall));
    if (cloak && cloak->curLevleData) recordGameData->minAttackTime = Parse<float>(cloak->curLevleData->numerical);
    return *recordGameData;
}

// Statistics.

void KestoPlayer::RecordCurGameData() {
    // Reads CurAttackData, so it has to run before SkillColliderOver empties it at the end of the
    // contact.
    if (CurAttackData.AttackBallType == EAttackBallType::SmashAttack) ++smashCount;
    GameRecord().CountStrike(CurAttackData.AttackBallType, CurAttackData.ColliderType, MyBallType());
    GameRecord().CountReturn(EnemyBallType(), EnemyType());
}

void KestoPlayer::OnMinGameEnd() {
    curAttackState = EAttackBallType::None;
    DetectionPlayerHight();

    Kestova::GameRecord& record = GameRecord();
    // The record has to be complete before TaskData receives it below.
    record.endPower = powerValue;
    record.endAttackBallType = MyBallType();
    record.isWin = GameData->CurWinPlayer == GameData->my.Get();
    // `isMove` was taken at the rally's end, as the flag was cleared.
    if (IsSelf()) TaskData(record);

    const auto& score = GameData->gameSocre;
    GameRecordScore.push_back({GameData->curMaxGameIndex, score.curLeftScore, score.curRightScore});
}

}  // namespace EXName
