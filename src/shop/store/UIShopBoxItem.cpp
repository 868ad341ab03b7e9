/*
 * Draws the cell of a lottery box and opens the box for an advert, coupons or gold. Show turns a
 * table row into offers kept by position, and the drawing and the clicks look them up by that same
 * position. A paid click goes through CanOpen and Pay to OpenBox; an advert is only started by the
 * click, and its reward comes later through OnADCallBackEvent. Purchases left, cooldown and
 * special price are asked of a LotteryBox made anew for each call.
 */
#include "shop/store/UIShopBoxItem.h"

#include "data/profile/UserData.h"
#include "frame/widgets/UIEffect.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "hall/Toasts.h"
#include "shop/store/ShopTexts.h"

using namespace Kestova;
using XmlConfig::GameStore;

namespace {

// ReadButtons, ShowButtons and the click of SpecialBtn share this number, so that the special
// offer and its button stay matched.
constexpr size_t SpecialPosition = 1;
/// A daily limit above this is as good as none, and is not shown.
constexpr int HighestShownLimit = 1000;

bool IsAdvert(std::string_view buyType) {
    return buyType == GameStore::GetShopType_advertising;
}

}  // namespace

void UIShopBoxItem::OnCreate() {
    ShopCell::OnCreate();
    for (size_t position = 0; position < lottly_Btn.size(); ++position)
        lottly_Btn[position]->onClick.Add(this, [this, position] { BuyBox(position); });
    SpecialBtn->onClick.Add(this, [this] { BuyBox(SpecialPosition); });
    uIShop->OnADCallBackEvent.Add(this, &UIShopBoxItem::OnADCallBackEvent);
}

void UIShopBoxItem::OnEnable() {
    GameMgr::Instance().LoadAD(EADTypeKestova::BoxReward);
}

void UIShopBoxItem::OnFrame() {
    // The first frame after a cooldown still gets here, and ShowCounter then clears the flag and
    // puts the plain count back.
    if (isUpdate) ShowCounter();
}

void UIShopBoxItem::Show(const XmlConfig::ShopListStruct& row) {
    shopStruct = &row;
    ReadButtons();
    ShowNewRow();
}

void UIShopBoxItem::ReadButtons() {
    const XmlConfig::ShopListStruct& row = *shopStruct;
    // Position 0 is kept for an advert, so a row without one starts with an empty place: gold and
    // coupon become empty, gold, coupon, while advert and coupon stay at 0 and 1.
    btnStruce.assign(IsAdvert(row.openType.at(0)) ? 0 : 1, std::nullopt);
    for (size_t entry = 0; entry < row.openType.size(); ++entry) {
        const std::string& buyType = row.openType[entry];
        // The size before the append is the position that this offer will take, so only the one at
        // position 1 can become special.
        const bool isSpecial = row.addcpupon > 0 && btnStruce.size() == SpecialPosition && !IsAdvert(buyType);
        btnStruce.emplace_back(BuyBtnStruce{row.price.at(entry), row.lotteryNum.at(entry), buyType, isSpecial});
    }
}

void UIShopBoxItem::OnRenderer() {
    const int look = btnStruce.front() ? 0 : 1;
    bg->sprite = uIShop->shopAtias->Find(fmt::format("BG_{}", look));
    boxIcon->sprite = uIShop->shopAtias->Find(fmt::format("Box_{}", look));
    boxIcon->SetNativeSize();
    title->SetText(Util::LoadLibrary(ShopTexts::BoxName + look));
    introduce->SetText(shopStruct->describe.Localised());
    tick->SetActive(Box().DailyLimit() <= HighestShownLimit);
    ShowButtons();
    ShowCounter();
}

// Hides every button before showing those on offer, so that none stays from a row shown earlier.
void UIShopBoxItem::ShowButtons() const {
    for (const Ref<Button>& button : lottly_Btn) button->GetNode().SetActive(false);
    SpecialBtn->GetNode().SetActive(false);

    const bool isSpecialBox = shopStruct->addcpupon > 0;
    // A special box shows positions 0 and 1 at most. For others the number of buttons is the cap,
    // so four offers on three buttons show the first three and the index stays in range.
    const size_t positions = std::min(btnStruce.size(), isSpecialBox ? SpecialPosition + 1 : lottly_Btn.size());
    for (size_t position = 0; position < positions; ++position) {
        const std::optional<BuyBtnStruce>& offer = btnStruce[position];
        if (!offer) continue;
        Node& button = (isSpecialBox && position == SpecialPosition ? SpecialBtn : lottly_Btn[position])->GetNode();
        button.SetActive(true);
        if (!IsAdvert(offer->buyType)) ShowPrice(button, *offer);
    }
}

void UIShopBoxItem::ShowPrice(Node& button, const BuyBtnStruce& offer) const {
    const int currency = offer.buyType == GameStore::GetShopType_gold ? 1 : 0;
    button.Require<Image>("p")->sprite = uIShop->shopAtias->Find(fmt::format("Pay_{}", currency));
    // Grey is only a sign here; the click still goes through, and Pay checks the balance and gives
    // the reason.
    UIEffect::Switch(button, !UIShop::CanAfford(offer.buyType, PriceOf(offer)));
    Text& price = *button.Require<Text>("Price");
    if (offer.isSpecial) return price.SetText(Phrase(ShopTexts::SpecialPrice, PriceOf(offer)));

    price.SetText(std::to_string(offer.price));
    const int draws = offer.lotteryNum;
    button.Require<Text>("shilianchou")
        ->SetText(Phrase(draws > 1 ? ShopTexts::ManyDraws : ShopTexts::OneDraw, IntNumToStringNum(draws), draws));
}

void UIShopBoxItem::ShowCounter() {
    const int left = Box().GetBuyCount();
    isUpdate = left > 0 && Box().IsCoolingDown();
    if (isUpdate) {
        tickInfo->SetText(Phrase(ShopTexts::CoolingDown, Box().GurInetime()));
    } else {
        tickInfo->SetText(Phrase(left > 0 ? ShopTexts::PurchasesLeft : ShopTexts::SoldOut, left));
    }
    // Only the advert's button turns grey when no purchases are left, and a cooldown alone does
    // not grey it. Its parts are searched even while inactive, as it is hidden on a box without an
    // advert.
    for (const Ref<UIEffect>& grey : lottly_Btn.front()->GetNode().GetComponentsInChildren<UIEffect>(Inactive::Include))
        grey->SetEnabled(left <= 0);
}

int UIShopBoxItem::PriceOf(const BuyBtnStruce& button) const {
    return button.isSpecial ? Box().SpecialPrice(button.price) : button.price;
}

void UIShopBoxItem::BuyBox(size_t position) {
    if (!CanOpen()) return;
    // The advert's event carries no position, so the press is remembered for OnADCallBackEvent.
    pressed = position;
    const BuyBtnStruce& button = btnStruce.at(position).value();
    if (IsAdvert(button.buyType)) return uIShop->PlayBoxAdvert(shopStruct->kind);
    if (Pay(button)) OpenBox(button);
}

// The count is tested first, so a box that is both used up and cooling down reports the daily
// limit.
bool UIShopBoxItem::CanOpen() const {
    if (Box().GetBuyCount() <= 0) return Refuse(ShopTexts::DailyLimitReached, 3);
    return !Box().IsCoolingDown() || Refuse(ShopTexts::BoxRefilling, 1);
}

bool UIShopBoxItem::Pay(const BuyBtnStruce& button) const {
    UserData& user = UserData::Instance();
    const int price = PriceOf(button);
    if (button.buyType == GameStore::GetShopType_coupon) {
        if (Profile().playerCoupon.Value() < price) return Refuse(ShopTexts::BoxCouponsShort, 3);
        if (button.isSpecial) Box().StartCooldown();
        user.UpdateCoupon(-price);
    } else if (button.buyType == GameStore::GetShopType_gold) {
        if (Profile().playerGold.Value() < price) return Refuse(ShopTexts::BoxGoldShort);
        user.UpdateGold(-price);
    }
    return true;
}

void UIShopBoxItem::OpenBox(const BuyBtnStruce& button) {
    const std::vector<AwardItem> awardItems = Box().Open(button.lotteryNum);
    // One press is one purchase, whatever its number of draws. The redraw below comes after it,
    // since the count and the special price are read from the box again.
    Box().BuyThisBox();
    UIAwardView::ShowAwardViewData(awardItems, Util::LoadLibrary(ShopTexts::BoxRewards), {}, true, false);
    ShowButtons();
    ShowCounter();
}

void UIShopBoxItem::OnADCallBackEvent(int value) {
    if (value != UIShop::BoxAdvert || !shopStruct || pressed >= btnStruce.size()) return;
    const std::optional<BuyBtnStruce>& button = btnStruce[pressed];
    // Every box cell hears the event, and TakeBoxAdvert succeeds only once, so it is asked after
    // the cell's own checks. CanOpen is asked again because time has passed since the press.
    if (!button || !IsAdvert(button->buyType) || !uIShop->TakeBoxAdvert(shopStruct->kind) || !CanOpen()) return;
    Box().StartCooldown();
    OpenBox(*button);
    GameMgr::Report("ad_box");
}

std::string UIShopBoxItem::IntNumToStringNum(int number) {
    constexpr std::array Numerals{"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return number >= 0 && number < std::ssize(Numerals) ? Numerals[number] : "";
}
