/*
 * Supplies the steps that the roles' ultimates have in common: starting the clip, spending the
 * button, showing the backdrop, recording the ball type and preparing a strike. The default order
 * starts the clip and spends the button at once, so a role that wants a second press has to
 * override it and spend the button later.
 */
#include "localmatch/roles/RolePlayer.h"

#include "data/Music.h"
#include "game/GameMgr.h"
#include "game/view/SiteUltimateBG.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"

namespace EXName {

void RolePlayer::UseUltFirstOrder() {
    RoleSkill();
    SpendButton();
}

void RolePlayer::OnShowSpaceSkillEvent() {
    KestoPlayer::OnShowSpaceSkillEvent();
    if (IsRallyOn()) EnterBackdrop();
}

void RolePlayer::SpendButton() const {
    // The event concerns the own player's button, so an opponent's ultimate must not post it.
    if (IsSelf()) EventManager::PostEvent(EventKey::Game_My_UserSpaceSkill);
}

void RolePlayer::PlayRoleSound() const {
    Kestova::Music::PlayEffect(Kind());
}

void RolePlayer::EnterBackdrop() const {
    GameData->SiteUltimateBGCode->EnterAnim(ChairType);
}

void RolePlayer::ExitBackdrop() const {
    GameData->SiteUltimateBGCode->ExitAnim(ChairType);
}

void RolePlayer::RecordUltimate() const {
    GameStateMgr::Instance().RecordBothBallType(ChairType, EAttackBallType::UltimateSkill);
}

AttackBallData RolePlayer::PerfectStrike(EAttackBallType type) {
    // Speed, fall point and height keep their defaults here; the caller fills in what its shot
    // needs.
    AttackBallData strike;
    strike.player = this;
    strike.AttackBallType = type;
    strike.ColliderType = EColliderType::perfect;
    return strike;
}

float RolePlayer::HalfLength() {
    return Kestova::GameConfigMgr::GameData->CommonNumData.areaLength();
}

}  // namespace EXName
