/*
 * Connects the shared icon rows to the local match's updates and tooltip.
 */
#include "matchui/widgets/UISkillStateView.h"

#include "game/GameMgr.h"
#include "matchui/UIGame.h"

namespace EXName {

void UISkillStateView::OnUpdateUseSkillList(int kind, Ref<Kestova::SkillProperty> skillBase,
                                            Kestova::EPlayerChair chair, const std::vector<int>& list) {
    // Sets the side for both calls below; without an icon for this kind, neither is made.
    if (!Select(chair, kind, skillBase)) return;
    ShowInUse(list);
    ShowCooldown(kind);
}

Ref<UIGameSkillExplain> UISkillStateView::Tooltip() const {
    return Kestova::GameMgr::Instance().EXUIGame->UIGameSkillExplain;
}

}  // namespace EXName
