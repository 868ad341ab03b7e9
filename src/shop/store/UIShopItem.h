#pragma once

#include "shop/store/PriceFaces.h"
#include "shop/store/ShopCell.h"

/// The cell of a skin. It sells and equips balls and courts, and leads to the roles window for a role.
class UIShopItem final : public ShopCell {
public:
    UIShopItem() : ShopCell(1) {}

    void Fields(auto& field) {
        field("BuyButton", BuyButton);
        field("price", price);
        field("UseRect", UseRect);
        field("UsableButton", UsableButton);
        field("Image", icon);
        field("iconButton", iconButton);
        field("nameText", nameText);
        field("noOwnBG", noOwnBG);
        field("ownBG", ownBG);
        field("selectBG", selectBG);
        field("minIcon_Skill", minIcon_Skill);
    }

    void Show(const Kestova::XmlConfig::GameStore& row);
    void OnRenderer() override;
    void ShowPrices() override {
        if (gameStore) price->Show(*gameStore);
    }

private:
    void OnCreate() override;

    void ShowIcons(bool isUsable) const;
    void BuyClick();
    void UsebleClick();
    void OnADCallBackEvent(int kind);
    void GoToRole() const;
    bool IsOfType(std::string_view type) const { return gameStore->shopType == type; }

    Ref<Button> BuyButton;
    Ref<Kestova::PriceFaces> price;
    /// The mark of the skin in use.
    Ref<Node> UseRect;
    Ref<Button> UsableButton;
    Ref<Image> icon;
    Ref<Button> iconButton;
    Ref<Text> nameText;
    Ref<Node> noOwnBG;
    Ref<Node> ownBG;
    Ref<Node> selectBG;
    /// A role's ultimate.
    Ref<Image> minIcon_Skill;

    const Kestova::XmlConfig::GameStore* gameStore = nullptr;
    bool isCurUse = false;
};
