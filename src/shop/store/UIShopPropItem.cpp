/*
 * Draws the cell of a good and leads to the window that sells it. OnRenderer looks the good up by
 * the offer's kind, and the prices and the button depend on that result. A kind without a good
 * leaves the icon off, the name empty and the button hidden.
 */
#include "shop/store/UIShopPropItem.h"

#include "data/GameConfigMgr.h"
#include "frame/widgets/UIEffect.h"
#include "hall/Shortcuts.h"
#include "shop/store/UIPropBuyWin.h"

using namespace Kestova;
using XmlConfig::GameStore;

void UIShopPropItem::OnCreate() {
    ShopCell::OnCreate();
    buyProp->onClick.Add(this, &UIShopPropItem::OpenBuyWindow);
}

void UIShopPropItem::Show(const GameStore& row) {
    shopStruct = &row;
    ShowNewRow();
}

void UIShopPropItem::OnRenderer() {
    propGood = GameConfigMgr::GoodCfg->GetGoodByID(shopStruct->shopKind);
    icon->sprite = propGood ? UIShop::LoadIcon(GameStore::ShopType_Prop, propGood->id) : nullptr;
    icon->SetEnabled(icon->sprite != nullptr);
    // Grades count from 1 and frames from 0, with grades outside the range held to its ends: of
    // five frames, grade 2 takes index 1 and grade 9 takes index 4.
    frame->sprite = frames.at(propGood ? Clamp(propGood->grade, 1, static_cast<int>(frames.size())) - 1 : 0);
    _name->SetText(propGood ? propGood->name.Localised() : "");
    buyProp->GetNode().SetActive(propGood != nullptr);
    if (propGood) ChangePropGold();
}

void UIShopPropItem::ChangePropGold() const {
    int face = 0;
    for (const std::string_view kind :
         {GameStore::GetShopType_advertising, GameStore::GetShopType_gold, GameStore::GetShopType_coupon})
        buyProp->GetNode().Child(face++)->SetActive(kind == shopStruct->getShopType);
    for (const Ref<Text>& price : text) price->SetText(fmt::format("x{0}", propGood->Price));
    UIEffect::Switch(buyProp->GetNode(), !UIShop::CanAfford(shopStruct->getShopType, propGood->Price));
}

void UIShopPropItem::OpenBuyWindow() const {
    PlayClickAudio();
    // Both pointers are set by now, because the button is shown only after a good was found.
    uIShop->buyWin->ShowWind(*propGood, *shopStruct);
}
