#pragma once

#include "shop/store/LotteryBox.h"
#include "shop/store/ShopCell.h"

/// One way to open a lottery box.
struct BuyBtnStruce {
    /// For a special button, that of the day's first purchase.
    int price = 0;
    int lotteryNum = 0;
    std::string buyType;
    bool isSpecial = false;
};

/// The cell of a lottery box: its buttons take an advert, coupons or gold, and show what the box gave.
class UIShopBoxItem final : public ShopCell {
public:
    UIShopBoxItem() : ShopCell(0.25f) {}

    void Fields(auto& field) {
        field("bg", bg);
        field("boxIcon", boxIcon);
        field("title", title);
        field("lottly_Btn", lottly_Btn);
        field("introduce", introduce);
        field("tick", tick);
        field("tickInfo", tickInfo);
        field("SpecialBtn", SpecialBtn);
    }

    void Show(const Kestova::XmlConfig::ShopListStruct& row);
    void OnRenderer() override;
    void ShowPrices() override { ShowButtons(); }

    /// The Chinese numeral; empty outside 0 to 10.
    static std::string IntNumToStringNum(int number);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void ReadButtons();
    void ShowButtons() const;
    void ShowPrice(Node& button, const BuyBtnStruce& offer) const;
    void ShowCounter();

    void BuyBox(size_t position);
    bool CanOpen() const;
    bool Pay(const BuyBtnStruce& button) const;
    void OpenBox(const BuyBtnStruce& button);
    void OnADCallBackEvent(int value);
    int PriceOf(const BuyBtnStruce& button) const;
    Kestova::LotteryBox Box() const { return Kestova::LotteryBox(*shopStruct); }

    Ref<Image> bg;
    Ref<Image> boxIcon;
    Ref<Text> title;
    /// The first is the advert's.
    std::vector<Ref<Button>> lottly_Btn;
    Ref<Text> introduce;
    Ref<Node> tick;
    Ref<Text> tickInfo;
    /// Stands in for the second button on a box whose price rises.
    Ref<Button> SpecialBtn;

    const Kestova::XmlConfig::ShopListStruct* shopStruct = nullptr;
    /// By position. The first is empty on a box without an advert.
    std::vector<std::optional<BuyBtnStruce>> btnStruce;
    /// The position that was last pressed.
    size_t pressed = 0;
    /// The counter shows the cooldown.
    bool isUpdate = false;
};
