#pragma once

#include "data/tables/RewardTables.h"
#include "shop/store/ShopCell.h"

/// The cell of a good. Its button opens the window in which the player chooses how many.
class UIShopPropItem final : public ShopCell {
public:
    UIShopPropItem() : ShopCell(1) {}

    void Fields(auto& field) {
        field("icon", icon);
        field("frame", frame);
        field("frames", frames);
        field("buyProp", buyProp);
        field("text", text);
        field("name", _name);
    }

    void Show(const Kestova::XmlConfig::GameStore& row);
    void OnRenderer() override;
    void ShowPrices() override {
        if (propGood) ChangePropGold();
    }

private:
    void OnCreate() override;

    void ChangePropGold() const;
    void OpenBuyWindow() const;

    Ref<Image> icon;
    Ref<Image> frame;
    /// By the good's grade.
    std::vector<Asset<Sprite>> frames;
    /// Its children are the faces for adverts, gold and coupons.
    Ref<Button> buyProp;
    /// The price on each face.
    std::vector<Ref<Text>> text;
    Ref<Text> _name;

    const Kestova::XmlConfig::GameStore* shopStruct = nullptr;
    /// None for an offer of something that the goods table lacks, which cannot be bought.
    const Kestova::XmlConfig::Good* propGood = nullptr;
};
