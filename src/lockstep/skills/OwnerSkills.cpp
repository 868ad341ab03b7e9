/*
 * Each skill changes one value of its owner on entry and puts the normal value back on exit. The
 * base step runs first, so the skill's own stamina is charged before its effect is set. The resets
 * also run when the base exit returns early, so they must be harmless on a skill that is not in
 * use.
 */
#include "lockstep/skills/OwnerSkills.h"

#include "game/view/PlayerEffects.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

void SKInfinitePower::OnSkillEnter() {
    KestoSkillBase::OnSkillEnter();
    player->condition.IsExpendPower = false;
}

void SKInfinitePower::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    player->condition.IsExpendPower = true;
}

void SKEconomizePower::OnSkillEnter() {
    KestoSkillBase::OnSkillEnter();
    player->condition.EconomizePowerPer = EconomizePer;
}

void SKEconomizePower::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    player->condition.EconomizePowerPer = 1;
}

void SKQuickMove::OnSkillEnter() {
    KestoSkillBase::OnSkillEnter();
    player->SetMoveSpeedPer(quickMovePer);
    ShowEffect();
}

void SKQuickMove::OnSkillExit() {
    KestoSkillBase::OnSkillExit();
    player->SetMoveSpeedPer(1);
    ShowEffect();
}

void SKQuickMove::OnStateRestored() {
    KestoSkillBase::OnStateRestored();
    ShowEffect();
}

void SKQuickMove::ShowEffect() {
    // The effect is attached at the first use and afterwards only shown or hidden. IsInUse
    // decides, so this must follow the base step that changes the state.
    if (!effect && IsInUse()) {
        effect = PlayerEffects::Attach(player->ChairType, "Fx-KuaiSuYiDong");
        if (effect) effect->SetLocalPosition({player->ChairType == EPlayerChair::Right ? 30 : 0, 30, 0});
    }
    if (effect) effect->SetActive(IsInUse());
}

void SKQuickMove::OnDestroy() {
    if (effect) effect->DestroyNow();
}

}  // namespace Kestova
