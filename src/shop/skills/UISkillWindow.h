/*
 * Declares the part of UISkill that shows one skill at a time. OpenWindow takes the table row to
 * show and UpdateData draws it again. The private draw methods split the work between the common
 * data, the two action buttons and the level text, which follows a pair of toggles.
 */
#pragma once

#include "data/tables/SkillTables.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shop/skills/UISkill.h"

namespace Kestova {

// A forward declaration is enough here, because the class only takes this type by reference.
struct SkillProgress;

/// One skill in detail, to equip, to upgrade, or at its top level to sell the spare fragments of.
class UISkill::Window final : public Component {
public:
    // Each key is a plain string beside its member, so renaming a member does not rename its key.
    void Fields(auto& field) {
        field("panel", panel);
        field("mask", mask);
        field("closeBtn", closeBtn);
        field("icon", icon);
        field("frame", frame);
        field("skillName", skillName);
        field("levle", levle);
        field("condition", condition);
        field("curToggle", curToggle);
        field("nextToggle", nextToggle);
        field("nextText", nextText);
        field("pro", pro);
        field("sliderTxt", sliderTxt);
        field("use", use);
        field("upgrade", upgrade);
        field("leftBtnUpTxt", leftBtnUpTxt);
        field("leftBtnDownTxt", leftBtnDownTxt);
        field("gold", gold);
        field("upgradeEffect", upgradeEffect);
    }

    void Init(UISkill& owner);
    void OpenWindow(const XmlConfig::GameSkill& skill);
    /// Draws the skill again, when one is shown.
    void UpdateData();

private:
    void SetData();
    void DrawUseButton(const SkillProgress& progress);
    void DrawUpgradeButton(const SkillProgress& progress);
    // Only curToggle is read. When it is off, ShowText gets false whatever nextToggle says, so the
    // two are treated as exclusive.
    void OnToggle() { ShowText(curToggle->IsOn()); }
    void ShowText(bool isCur);

    bool IsEquipped() const;
    void OnUse();
    void OnUpgrade();
    void Close(bool isAuto);

    Ref<Node> panel;
    Ref<Button> mask;
    Ref<Button> closeBtn;
    Ref<Image> icon;
    Ref<Image> frame;
    Ref<Text> skillName;
    Ref<Text> levle;
    Ref<Text> condition;
    Ref<Toggle> curToggle;
    Ref<Toggle> nextToggle;
    /// Describes the level that the toggles choose.
    Ref<Text> nextText;
    Ref<Slider> pro;
    Ref<Text> sliderTxt;
    Ref<Button> use;
    Ref<Button> upgrade;
    Ref<Text> leftBtnUpTxt;
    Ref<Text> leftBtnDownTxt;
    Ref<Text> gold;
    Ref<Node> upgradeEffect;

    Ref<UISkill> uISkill;
    // Points at a table row without copying it, so the row must outlive its use here. Null at
    // first.
    const XmlConfig::GameSkill* item = nullptr;
};

}  // namespace Kestova
