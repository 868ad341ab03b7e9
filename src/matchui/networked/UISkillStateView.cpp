/*
 * Passes the networked match's skill updates to the icon rows, and starts a cooldown only for a
 * skill that Select accepts.
 */
#include "matchui/networked/UISkillStateView.h"

#include "game/GameMgr.h"
#include "matchui/networked/UIGame.h"

namespace Kestova {

void UISkillStateView::OnUpdateUseSkillList(int kind, Ref<SkillProperty> skillBase, EPlayerChair chair) {
    if (Select(chair, kind, skillBase)) ShowCooldown(kind);
}

Ref<UIGameSkillExplain> UISkillStateView::Tooltip() const {
    return GameMgr::Instance().UIGame->UIGameSkillExplain;
}

}  // namespace Kestova
