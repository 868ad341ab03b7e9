/*
 * Declares the purchase panel, which joins a chosen count to one good and the offer it is sold
 * under. ShowWind supplies both and opens the panel; the private handlers then change the count,
 * price it and buy.
 */
#pragma once

#include "data/tables/GameConfigData.h"
#include "data/tables/RewardTables.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"

/// The panel of the shop in which the player chooses how many of a good to buy.
class UIPropBuyWin final : public Component {
public:
    void Fields(auto& field) {
        field("icon", icon);
        field("bayCount", bayCount);
        field("addBtn", addBtn);
        field("subBtn", subBtn);
        field("buyBtn", buyBtn);
        field("introduce", introduce);
        // The keys of this text and the next lack the underscore of their members.
        field("name", _name);
        field("price", _price);
        field("close", close);
        field("shoptypeIcon", shoptypeIcon);
        field("typeicon", typeicon);
        field("Eff", Eff);
        field("panel", panel);
    }

    // Both arguments are kept by address, so they must outlive the panel's use of them.
    void ShowWind(const Kestova::XmlConfig::Good& good, const Kestova::XmlConfig::GameStore& row);
    void HideWind();

private:
    void OnCreate() override;

    void SetCount(int count);
    void StepCount(int step);
    void OnCountTyped(const std::string& typed);
    void ChangePropGold() const;
    void Buy();

    Ref<Image> icon;
    Ref<InputField> bayCount;
    Ref<Button> addBtn;
    Ref<Button> subBtn;
    Ref<Button> buyBtn;
    Ref<Text> introduce;
    Ref<Text> _name;
    Ref<Text> _price;
    Ref<Button> close;
    Ref<Image> shoptypeIcon;
    /// The coupon, then the coin.
    std::vector<Asset<Sprite>> typeicon;
    Ref<Node> Eff;
    Ref<Node> panel;

    // From 1 to 999 once set. Kept apart from the field's text, which may hold no number during
    // typing.
    int curCount = 1;
    // Null until ShowWind, as is the offer below.
    const Kestova::XmlConfig::Good* goods = nullptr;
    const Kestova::XmlConfig::GameStore* gameStore = nullptr;
};
