#include "matchui/widgets/UISkillStateView.h"

#include "game/GameMgr.h"
#include "localmatch/skills/KestoSkillBase.h"
#include "matchui/UIGame.h"

namespace EXName {

void UISkillStateView::RegisterSkill(Kestova::EPlayerChair chair, KestoSkillBase& skill) {
    Register(chair, skill.Kind(), skill.Property);
}

void UISkillStateView::OnUpdateUseSkillList(int kind, Ref<Kestova::SkillProperty> skillBase,
                                            Kestova::EPlayerChair chair, const std::vector<int>& list) {
    if (!Select(chair, kind, skillBase)) return;
    ShowInUse(list);
    ShowCooldown(kind);
}

Ref<UIGameSkillExplain> UISkillStateView::Tooltip() const {
    return Kestova::GameMgr::Instance().EXUIGame->UIGameSkillExplain;
}

}  // namespace EXName
