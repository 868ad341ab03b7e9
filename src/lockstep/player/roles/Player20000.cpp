/*
 * Runs the bull's charge in the logic steps. An event of the clip starts it, each step moves the
 * bull and looks for a victim, and the first step that reports an end puts it back at its starting
 * point. The charge is part of the saved state, and its clip and dust are set from it after a
 * restore.
 */
#include "lockstep/player/roles/Player20000.h"

#include "lockstep/StateWalk.h"
#include "lockstep/ball/GameBallNet.h"
#include "lockstep/player/PlayerFigure.h"

namespace Kestova {
namespace {

constexpr std::string_view KEY_STARTBUNT = "KEY_STARTBUNT";
constexpr FixedPoint maxBuntPosx = 8;
/// Units a logic step.
const FixedPoint buntSpeed(0.16f);
constexpr FixedPoint HornReach = FixedPoint::Ratio(1, 2);

}  // namespace

void Player20000::DoFrameEventCallBack(std::string_view key) {
    KestoPlayer::DoFrameEventCallBack(key);
    if (key == KEY_STARTBUNT && IsRallyOn()) BuntStart();
}

void Player20000::DoFrameUpdate() {
    KestoPlayer::DoFrameUpdate();
    if (charge.IsStartBunt && !BuntUpdate()) BuntExit();
}

void Player20000::BuntStart() {
    charge.BuntStartPos = LogicPosition();
    SetCharging(true);
}

bool Player20000::BuntUpdate() {
    const bool isOutOfCourt = FixedPoint::Abs(LogicPosition().X) > maxBuntPosx;
    // Tested before the move, so the bull can get up to one step, 0.16, beyond 8 before the charge
    // ends.
    if (!IsRallyOn() || !PlayerStateBase.GetCurMeetMove() || isOutOfCourt) return false;
    logic.isLimitMove = true;
    SetMovePos({FromSoles({buntSpeed, 0}).X, 0});

    const Ref<KestoPlayer> victim = FirstOnRay(LogicPosition(), FromSoles({HornReach, 0}), this);
    if (victim) victim->PlayerStateBase.EnterState(EPlayerState::StateHit);
    return !victim;
}

void Player20000::BuntExit() {
    SetCharging(false);
    // A bull that was knocked down on its way stays down.
    if (PlayerStateBase.GetCurMeetMove()) logic.isLimitMove = false;
    SetMovePos(charge.BuntStartPos);
    Figure->EndUltimate();
}

void Player20000::SetCharging(bool isCharging) {
    charge.IsStartBunt = logic.isLimitAttack = isCharging;
    GameBallNet::IsComeNet() = isCharging;
    ShowCharge();
}

void Player20000::ShowCharge() {
    Figure->SetCharging(charge.IsStartBunt);
    // Made on the first charge and from then on switched on and off, until `OnDestroy` removes it.
    if (!BuntEffect && charge.IsStartBunt) BuntEffect = PlayerEffects::AttachChargeDust(ChairType);
    if (BuntEffect) BuntEffect->SetActive(charge.IsStartBunt);
}

void Player20000::OnGameOver() {
    // Comes before the shared handling, which then finds the bull back at its start and the charge
    // flags cleared.
    if (charge.IsStartBunt) BuntExit();
    KestoPlayer::OnGameOver();
}

void Player20000::WalkState(StateWalk& walk) {
    KestoPlayer::WalkState(walk);
    walk(charge);
}

void Player20000::OnStateRestored() {
    KestoPlayer::OnStateRestored();
    ShowCharge();
}

void Player20000::OnDestroy() {
    KestoPlayer::OnDestroy();
    if (BuntEffect) BuntEffect->DestroyNow();
}

}  // namespace Kestova
