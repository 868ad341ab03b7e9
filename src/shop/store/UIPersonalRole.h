#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop/store/PriceFaces.h"
#include "shop/store/UIPersonalBase.h"

namespace Kestova {

class UIShop;

/// The shop's preview of a role: its figure on the podium, its ultimate and play values, and one button to buy or use
/// it.
class UIPersonalRole final : public UIPersonalBase {
public:
    void Fields(auto& field) {
        field("animtor", animtor);
        field("ImageBG", ImageBG);
        field("roleName", roleName);
        field("ultimateSkillName", ultimateSkillName);
        field("ultimateSkill", ultimateSkill);
        field("skillIcon", skillIcon);
        field("fixationText", fixationText);
        field("moveSpeed", moveSpeed);
        field("attackRange", attackRange);
        field("stamina", stamina);
        field("CanvasGroup", group);
        field("buyBTGroup", buyBTGroup);
        field("buyBT", buyBT);
        field("price", price);
        field("useRectType", useRectType);
        field("podium", podium);
    }

    bool State() const override { return state; }
    void OnEnter() override;
    void OnInit() override;
    void OnExit() override;
    void SetData(const XmlConfig::GameStore& row) override;
    void OnSwitch() override;

private:
    void OnDestroy() override { RemoveRole(); }

    void SetBuyData() const;
    void OnBuyEvent();
    void OnADCallBackEvent(int kind);
    Routine OnBuyRole();

    Routine FadeIn();
    Routine FadeOut();
    Routine FillIn();
    Routine BringRole();
    void GrowRole() const;
    void RemoveRole() const;
    bool IsUsable() const;

    Ref<Animator> animtor;
    Ref<Image> ImageBG;
    Ref<Text> roleName;
    Ref<Text> ultimateSkillName;
    Ref<Text> ultimateSkill;
    Ref<Image> skillIcon;
    /// Those that `SetData` writes, which are then typed in letter by letter.
    std::vector<Ref<Text>> fixationText;
    Ref<Slider> moveSpeed;
    Ref<Slider> attackRange;
    Ref<Slider> stamina;
    Ref<CanvasGroup> group;
    Ref<CanvasGroup> buyBTGroup;
    Ref<Button> buyBT;
    Ref<PriceFaces> price;
    Ref<Text> useRectType;
    /// Where the figure stands, in court units.
    Vector3 podium;

    Ref<UIShop> uIShop;
    const XmlConfig::GameStore* storeData = nullptr;
    Ref<Node> curRole;
    bool state = false;
};

}  // namespace Kestova
