#pragma once

#include "data/tables/SkillTables.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UIEffect.h"

class EventMessageArgs;

// The cells of the skills window's three lists.
namespace Kestova {

class UISkill;

/// A skill's card, with its level and the fragments gathered towards the next.
class UISkillItem final : public Component {
public:
    void Fields(auto& field) {
        field("card", card);
        field("icon", icon);
        field("iconbg", iconbg);
        field("iconBT", iconBT);
        field("skillName", skillName);
        field("close", close);
        field("canUpgrade", canUpgrade);
        field("noUpgrade", noUpgrade);
        field("lvGrop", lvGrop);
        field("curlevel", curlevel);
        field("pro", pro);
        field("slidertxt", slidertxt);
    }

    void OnRenderer(UISkill& window, const XmlConfig::GameSkill& skill);

private:
    void OnCreate() override;
    void Draw();
    /// When the event is about this cell's skill.
    void Celebrate(const EventMessageArgs& event, int sound);

    /// What is grey until the skill is owned.
    Ref<Node> card;
    Ref<Image> icon;
    Ref<Image> iconbg;
    Ref<Button> iconBT;
    Ref<Text> skillName;
    /// The lock on a skill that is not owned.
    Ref<Node> close;
    Ref<Node> canUpgrade;
    Ref<Node> noUpgrade;
    Ref<Node> lvGrop;
    Ref<Text> curlevel;
    std::vector<Ref<Slider>> pro;
    Ref<Text> slidertxt;

    Ref<UISkill> uISkill;
    const XmlConfig::GameSkill* Data = nullptr;
};

/// A role whose slots can be shown.
class UISkillRoleItem final : public Component {
public:
    void Fields(auto& field) {
        field("icon", icon);
        field("iconBT", iconBT);
        field("Select", Select);
    }

    void OnRenderer(UISkill& window, int roleKind);

private:
    void OnCreate() override { iconBT->onClick.Add(this, &UISkillRoleItem::OnButton); }
    void OnButton();

    Ref<Image> icon;
    Ref<Button> iconBT;
    Ref<Node> Select;

    Ref<UISkill> uISkill;
    int kind = 0;
};

/// One of a role's slots. A tap takes its skill out.
class SkillSlots final : public Component {
public:
    void Fields(auto& field) {
        field("skillIcon", skillIcon);
        field("skillBtn", skillBtn);
        field("plate", plate);
    }

    /// Without a skill the slot is free.
    void OnRenderer(UISkill& window, const XmlConfig::GameSkill* skill);

private:
    void OnCreate() override;

    Ref<Image> skillIcon;
    Ref<Button> skillBtn;
    /// Behind an equipped skill.
    Ref<Image> plate;

    Ref<UISkill> uISkill;
    const XmlConfig::GameSkill* skillId = nullptr;
};

}  // namespace Kestova
