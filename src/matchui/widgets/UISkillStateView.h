#pragma once

#include "matchui/widgets/SkillIconRows.h"

namespace EXName {

/// The local match's skill icons.
class UISkillStateView final : public Kestova::SkillIconRows {
public:
    /// `list` has the kinds that are in use on that side.
    void OnUpdateUseSkillList(int kind, Ref<Kestova::SkillProperty> skillBase, Kestova::EPlayerChair chair,
                              const std::vector<int>& list);

private:
    Ref<UIGameSkillExplain> Tooltip() const override;
};

}  // namespace EXName
