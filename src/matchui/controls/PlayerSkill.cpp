/*
 * Fits the ultimate button to the local match, with the own player's icon and a tap that fires the
 * skill.
 */
#include "matchui/controls/PlayerSkill.h"

#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/UIGame.h"

namespace EXName {

using Kestova::GameMgr;

void PlayerSkill::InitData() {
    buttonDic[ESkillType::space] = space;
    UltimateButton::InitData();
    UIEventListener::Get(space->GetNode()).onPointerClick = {this, &PlayerSkill::OnSpaceClick};
}

void PlayerSkill::SetSpaceButton(KestoPlayer& player) {
    if (!player.IsSelf()) return;
    const SpriteAtlas& atlas = *GameMgr::Instance().EXUIGame->skillAtlas;
    // `icon` is found by `UltimateButton::InitData`, so `InitData` must come before this.
    icon->sprite = Kestova::SkillSprites::Ultimate(atlas, player.Kind(), player.SpaceSkillLevel());
}

void PlayerSkill::OnSpaceClick() {
    // Readiness is not cleared here; that is left to `SpaceSkill`.
    if (oldState) GameMgr::Instance().EXGameData->my->OnUseSpaceSkill();
}

}  // namespace EXName
