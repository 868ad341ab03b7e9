/*
 * Turns a role's settings into stamina rates and speed factors, and keeps stamina and charge
 * within their limits. InitCondition has to run first, since the rates and the top of the bar come
 * from it. After that UpdatePower moves the stamina once a logic step and derives a speed factor
 * from it, while the figure is only told the results.
 */
#include "lockstep/player/PlayerBehaviour.h"

#include "frame/helpers/Util.h"
#include "game/fixed/FSTime.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/PlayerFigure.h"

namespace Kestova {
namespace {

using MKFrameSync::Componet::FSTime;

/// Seconds for which an empty bar regains nothing.
constexpr FixedPoint pausePowerTimeCD = 5;
constexpr FixedPoint ExhaustedSpeedPer = FixedPoint::Ratio(2, 10);
/// Less stamina than this counts as none for the skills' conditions.
constexpr FixedPoint NoPowerBelow = 5;

}  // namespace

bool PlayerBehaviour::IsRallyOn() {
    return GameStateMgr::Instance().GameState() == EGameState::GameStart;
}

bool PlayerBehaviour::IsSelf() const {
    return ChairType == GameData->selfChair;
}

int PlayerBehaviour::Kind() const {
    // Without a role the kind is taken from the node's name.
    return RoleConfig ? RoleConfig->role.kind : Util::RemoveStr(GetNode().Name());
}

void PlayerBehaviour::InitCondition() {
    const XmlConfig::RoleXml& role = RoleConfig->role;
    // Rates are given per second and spent per step: at 0.05 seconds a step there are 20 steps, so
    // a cost of 10 becomes 0.5. The step length must be set by now.
    const FixedPoint stepsPerSecond = FixedPoint(1) / FSTime::Current().fixedDeltaTime;
    moveSpeed = FixedPoint(roleProperty.MoveSpeed);
    condition.powerValue = MaxPowerValue = FixedPoint(role.power);
    ExpendPowerValue = FixedPoint(roleProperty.PowerConsume) / stepsPerSecond;
    RegainPowerValue = FixedPoint(roleProperty.PowerRecover) / stepsPerSecond;
    PowerBuffMax1 = role.attenuation1.maxPower;
    PowerBuffMax2 = role.attenuation2.maxPower;
    PowerToMoveBuff1 = FixedPoint(role.attenuation1.moveBuff);
    PowerToMoveBuff2 = FixedPoint(role.attenuation2.moveBuff);
    OnUpdateMoveSpeedPer();
}

void PlayerBehaviour::ShowCondition() {
    OnUpdateMoveSpeedPer();
    Figure->ShowPowerBand(PowerBand());
    UpdateDougCount();
}

// Walking speed.

FixedPoint PlayerBehaviour::MoveSpeed() const {
    return moveSpeed * condition.moveSpeedPer * condition.powerSpeedPer * condition.MoveAdsorbSpeed;
}

void PlayerBehaviour::SetMoveSpeedPer(FixedPoint per) {
    if (std::exchange(condition.moveSpeedPer, per) != per) OnUpdateMoveSpeedPer();
}

void PlayerBehaviour::SetPowerSpeedPer(FixedPoint per) {
    // A base speed of 5 with the other factors at 1 thus drops to 1, not to 0.
    if (per <= 0) per = ExhaustedSpeedPer;
    if (std::exchange(condition.powerSpeedPer, per) != per) OnUpdateMoveSpeedPer();
}

void PlayerBehaviour::OnUpdateMoveSpeedPer() {
    // The pull towards the landing point changes the walking speed but not the figure's pace.
    Figure->SetPace((condition.moveSpeedPer * condition.powerSpeedPer).ToFloat());
}

// Stamina.

bool PlayerBehaviour::PowerIsNull() const {
    return PowerValue() < NoPowerBelow;
}

EPowerBand PlayerBehaviour::PowerBand() const {
    // A limit belongs to the band above it: with limits of 20 and 50, 20 is Tired and 50 is Fresh.
    if (PowerValue() < PowerBuffMax1) return Exhausted;
    return PowerValue() < PowerBuffMax2 ? Tired : Fresh;
}

void PlayerBehaviour::UpdatePower(bool isWalking) {
    if (!GameData->IsServeBall || !IsRallyOn()) return;
    const FixedPoint now = FSTime::Current().fixTime;
    const bool pauseRegainPower = now < condition.pausePowerTime;
    if (isWalking && condition.IsExpendPower) SetPowerValue(PowerValue() - ExpendPowerValue);
    if (!isWalking && condition.IsRegainPower && !pauseRegainPower) SetPowerValue(PowerValue() + RegainPowerValue);

    // Only the step on which the bar runs empty starts the pause and the crawl. Later steps at 0
    // change nothing, or the pause would be renewed for ever. The first stamina regained returns
    // the player to its band's speed.
    const bool wasExhausted = std::exchange(condition.isExhausted, PowerValue() == 0);
    if (!condition.isExhausted) {
        const EPowerBand band = PowerBand();
        SetPowerSpeedPer(band == Exhausted ? PowerToMoveBuff1 : band == Tired ? PowerToMoveBuff2 : 1);
        Figure->ShowPowerBand(band);
    } else if (!wasExhausted) {
        condition.pausePowerTime = now + pausePowerTimeCD;
        SetPowerSpeedPer(0);
    }
}

void PlayerBehaviour::PowerBehaviour(int type, FixedPoint value) {
    if (!GameData->IsServeBall) return;
    if (type == PowerGain) SetPowerValue(PowerValue() + value);
    // A cost of 10 with a factor of 0.5 takes 5. If this empties the bar, the next UpdatePower
    // notices it.
    if (type == PowerCost && condition.IsExpendPower) SetPowerValue(PowerValue() - value * condition.EconomizePowerPer);
}

void PlayerBehaviour::ResetPower() {
    // Cleared along with the pause, so that the next time the bar runs empty counts as a new one.
    condition.isExhausted = false;
    condition.pausePowerTime = 0;
    SetPowerValue(MaxPowerValue);
    SetPowerSpeedPer(1);
    Figure->ShowPowerBand(Fresh);
}

// The charge.

void PlayerBehaviour::SetDougCount(int count) {
    condition.dougCount = Clamp(count, 0, RoleConfig->role.dougCount);
    UpdateDougCount();
}

void PlayerBehaviour::OnClearDougCount() {
    condition.dougCount = 0;
    Figure->ShowPips(0);
}

void PlayerBehaviour::UpdateDougCount() {
    Figure->ShowPips(condition.dougCount);
    Figure->OfferUltimate(IsMeetUtimateSkill());
}

}  // namespace Kestova
