/*
 * Turns the ultimate button into the screen's skill key: pointer down sets UltimateSkill and
 * pointer up sets None, each sent on at once by SetSkillKey.
 */
#include "matchui/networked/PlayerSkill.h"

#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "lockstep/player/KestoPlayer.h"
#include "matchui/networked/UIGame.h"

namespace Kestova {

void PlayerSkill::InitData() {
    UltimateButton::InitData();
    UIEventListener& listener = UIEventListener::Get(space->GetNode());
    listener.onPointerDown = {this, &PlayerSkill::OnPointerDown};
    listener.onPointerUp = {this, &PlayerSkill::OnPointerUp};
}

void PlayerSkill::InitSpaceButtonIcon(KestoPlayer& player) {
    if (!player.IsSelf()) return;
    icon->sprite =
        SkillSprites::Ultimate(*GameMgr::Instance().UIGame->skillAtlas, player.Kind(), player.spaceSkillLevel);
}

void PlayerSkill::OnPointerDown() {
    // Without oldState the press is dropped.
    if (oldState) GameMgr::Instance().UIGame->SetSkillKey(EAttackBallType::UltimateSkill);
}

void PlayerSkill::OnPointerUp() {
    // Sent even if the press was dropped, so the key always ends up released.
    GameMgr::Instance().UIGame->SetSkillKey(EAttackBallType::None);
}

}  // namespace Kestova
