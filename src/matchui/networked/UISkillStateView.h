#pragma once

#include "matchui/widgets/SkillIconRows.h"

namespace Kestova {

/// The networked match's rows of skill icons.
class UISkillStateView final : public SkillIconRows {
public:
    void OnUpdateUseSkillList(int kind, Ref<SkillProperty> skillBase, EPlayerChair chair);

private:
    Ref<UIGameSkillExplain> Tooltip() const override;
};

}  // namespace Kestova
