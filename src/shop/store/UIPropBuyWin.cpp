/*
 * Lets the player pick a count by button or by typing, prices it and buys it. Every change of
 * count goes through SetCount, which clamps it, writes it back to the field and prices it again.
 * ShowWind must run before any of this, because it sets the good and the offer that the pricing
 * and Buy read.
 */
#include "shop/store/UIPropBuyWin.h"

#include <limits>

#include "data/profile/UserData.h"
#include "frame/widgets/UIEffect.h"
#include "hall/MenuMotion.h"
#include "hall/Toasts.h"
#include "shop/store/ShopTexts.h"
#include "shop/store/UIShop.h"

using namespace Kestova;
using XmlConfig::GameStore;

namespace {

constexpr int MostAtOnce = 999;

}  // namespace

void UIPropBuyWin::OnCreate() {
    addBtn->onClick.Add(this, [this] { StepCount(1); });
    subBtn->onClick.Add(this, [this] { StepCount(-1); });
    bayCount->onChange.Add(this, &UIPropBuyWin::OnCountTyped);
    // A field that was left without a number shows again what would be bought.
    bayCount->onEndEdit.Add(this, [this] { SetCount(curCount); });
    buyBtn->onClick.Add(this, &UIPropBuyWin::Buy);
    close->onClick.Add(this, &UIPropBuyWin::HideWind);
}

void UIPropBuyWin::ShowWind(const XmlConfig::Good& good, const GameStore& row) {
    goods = &good;
    gameStore = &row;
    GetNode().SetActive(true);
    MKBasic::UI::UIBase::PlayScaleAnim(panel);
    icon->sprite = GoodsData::GetGoodsIconSprite(good.UIName);
    introduce->SetText(good.describe.Localised());
    _name->SetText(good.name.Localised());
    if (row.getShopType == GameStore::GetShopType_coupon) shoptypeIcon->sprite = typeicon.at(0);
    if (row.getShopType == GameStore::GetShopType_gold) shoptypeIcon->sprite = typeicon.at(1);
    // Each opening starts again at one. This also prices the good, so both pointers must be set by
    // now.
    SetCount(1);
}

void UIPropBuyWin::HideWind() {
    Eff->SetActive(false);
    PlayClickAudio();
    GetNode().SetActive(false);
}

void UIPropBuyWin::SetCount(int count) {
    // Stepping down from 1 stays at 1, and stepping up from 999 stays at 999.
    curCount = Clamp(count, 1, MostAtOnce);
    bayCount->SetValue(std::to_string(curCount));
    ChangePropGold();
}

void UIPropBuyWin::StepCount(int step) {
    PlayClickAudio();
    SetCount(curCount + step);
}

void UIPropBuyWin::OnCountTyped(const std::string& typed) {
    PlayClickAudio();
    const std::optional<int> count = TryParse<int>(typed);
    // Text that is not a number is left alone, so the field can be emptied while typing; 1500
    // becomes 999 at once. Skipping an equal count also ends the round if writing the field raises
    // onChange.
    if (count && *count != curCount) SetCount(*count);
}

void UIPropBuyWin::ChangePropGold() const {
    // Worked out in 64 bits, since 3,000,000 times 999 is 2,997,000,000, more than an int holds.
    const int64_t price = int64_t{goods->Price} * curCount;
    _price->SetText(fmt::format("x{0}", price));
    // CanAfford is given an int, so a larger price is capped at the greatest one, while the text
    // shows it in full.
    const auto asked = static_cast<int>(std::min<int64_t>(price, std::numeric_limits<int>::max()));
    UIEffect::Switch(buyBtn->GetNode(), !UIShop::CanAfford(gameStore->getShopType, asked));
}

// The limit is tested by subtraction because adding could overflow: with 10 chosen, a holding
// above 2,147,483,637 is refused before anything is paid.
void UIPropBuyWin::Buy() {
    // The count would stop at its limit, and the gold for the rest would be lost.
    if (UserData::Instance().goodsDatas.GetCountByID(gameStore->shopKind) >
        std::numeric_limits<int>::max() - curCount) {
        return Toast(ShopTexts::HoldingTooMany);
    }
    if (!GetNode().GetComponentInParent<UIShop>()->BuyShop(*gameStore, curCount)) return;
    Toast(ShopTexts::Bought);
    UserData::Instance().goodsDatas.AddGoods(gameStore->shopKind, curCount);
    // The same count may now cost more than is left, so the button's grey is worked out again.
    ChangePropGold();
    Replay(*Eff);
}
