#pragma once

#include "frame/widgets/UIEffect.h"
#include "game/popups/UIGrading.h"

namespace Kestova {

/// A row of the grading rewards: the grading to reach, and the gold or skill that it pays.
class UIGradingItem final : public Component {
public:
    void Fields(auto& field) {
        field("UIGrading", UIGrading);
        field("centerText", centerText);
        field("skillType", skillType);
        field("skillIcon", skillIcon);
        field("skillText", skillText);
        field("goldType", goldType);
        field("goldText", goldText);
        field("tick", tick);
        field("delay", delay);
    }

    void SetData(const XmlConfig::GradingAward& reward);
    /// Slides in, the later the further down the list it is.
    void PlayEntry(int index) const;

private:
    void OnCreate() override;
    void ShowSkill(int kind) const;

    Ref<Kestova::UIGrading> UIGrading;
    Ref<Text> centerText;
    Ref<Node> skillType;
    Ref<Image> skillIcon;
    Ref<Text> skillText;
    Ref<Node> goldType;
    Ref<Text> goldText;
    Ref<Node> tick;
    /// Seconds from one row's entry to the next.
    float delay = 0.04f;

    Ref<Node> animRect;
    Vector2 initAnimRect{0};
};

}  // namespace Kestova
