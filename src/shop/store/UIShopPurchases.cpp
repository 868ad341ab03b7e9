// The shop's offers: looking them up, paying for them and using them.

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "hall/Toasts.h"
#include "localmatch/match/MiniKestovaData.h"
#include "shop/store/ShopTexts.h"
#include "shop/store/UIShop.h"

namespace Kestova {
namespace {

using XmlConfig::GameStore;

// An offer's time is otherwise the length of the trial in seconds.
constexpr int ForGood = -1;

/// Where the profile keeps the skin in use of the offer's type. None for an offer that is no skin.
SInt* SlotOf(const GameStore& item) {
    PlayerData& record = Profile();
    if (item.shopType == GameStore::ShopType_Role) return &record.curRoleKind;
    if (item.shopType == GameStore::ShopType_Ball) return &record.curBallSkin;
    if (item.shopType == GameStore::ShopType_Scene) return &record.curSceneSkin;
    return nullptr;
}

// Gold and coupons are checked and then taken. A grading offer takes nothing and only asks for a
// high enough place.
bool Pay(const GameStore& item, int count) {
    UserData& user = UserData::Instance();
    const bool isGold = item.getShopType == GameStore::GetShopType_gold;
    if (isGold || item.getShopType == GameStore::GetShopType_coupon) {
        // Widened before multiplying, as 100000 pieces at 30000 make 3000000000, which is beyond a
        // 32-bit int.
        const int64_t price = int64_t{count} * item.value.at(0);
        const SInt& balance = isGold ? Profile().playerGold : Profile().playerCoupon;
        if (balance.Value() < price) return Refuse(isGold ? ShopTexts::GoldShort : ShopTexts::CouponsShort);
        isGold ? user.UpdateGold(static_cast<int>(-price)) : user.UpdateCoupon(static_cast<int>(-price));
        return true;
    }
    if (item.getShopType == GameStore::GetShopType_grading) {
        // The three values are tier, level and stars. An unknown tier yields the largest int, so
        // that the offer stays out of reach.
        const int needed = UIShop::ConfigToGradingData(item.value.at(0), item.value.at(1), item.value.at(2));
        return EXName::MiniKestovaData::GetGradingLevel() >= needed || Refuse(ShopTexts::GradingTooLow);
    }
    return item.getShopType == GameStore::GetShopType_close && Refuse(ShopTexts::NotOpen);
}

void HandOver(const GameStore& item, bool isForGood) {
    const std::chrono::seconds trial(isForGood ? 0 : item.time);
    // Only skins are written to the profile here; for a good just the sound is played.
    if (SlotOf(item)) UserData::Instance().BuyProbationSkin(item.shopKind, trial, isForGood);
    Music::PlayEffect(Music::Purchase);
}

}  // namespace

Asset<Sprite> UIShop::LoadIcon(std::string_view type, int kind) {
    return SkillSprites::ShopIcon(type, kind);
}

// The first match wins. The pointer leads into the loaded table, so it must not outlive that
// table.
const GameStore* UIShop::GetGameStore(std::string_view type, int kind) {
    for (const GameStore& item : GameConfigMgr::GameData->gameStores) {
        if (item.shopType == type && item.shopKind == kind) return &item;
    }
    return nullptr;
}

std::string UIShop::LoadSkinName(std::string_view type, int kind) {
    const GameStore* item = GetGameStore(type, kind);
    return item ? item->shopName.Localised() : "none";
}

const XmlConfig::GradingData* UIShop::GradingTier(int grade) {
    const std::vector<XmlConfig::GradingData>& tiers = GameConfigMgr::GameData->LevelDataList;
    // Tier 1 is at index 0; with five tiers, 0 and 6 both give none.
    return grade >= 1 && grade <= std::ssize(tiers) ? &tiers[grade - 1] : nullptr;
}

int UIShop::ConfigToGradingData(int grade, int level, int starNum) {
    const XmlConfig::GradingData* tier = GradingTier(grade);
    if (!tier) return std::numeric_limits<int>::max();
    // A copy, so that filling in the level and stars leaves the table as it was.
    XmlConfig::GradingData place = *tier;
    place.GradingCount = level;
    place.StarsCount = starNum;
    return UserData::GrtGradingLevel(place);
}

bool UIShop::IsInUse(const GameStore& item) {
    const SInt* slot = SlotOf(item);
    // The slot alone is not enough: it can still name a skin that the profile no longer grants.
    return slot && slot->Value() == item.shopKind && UserData::Instance().GetProbationSkin(item.shopKind);
}

bool UIShop::BuyShop(const GameStore& item, int count) {
    if (item.getShopType != GameStore::GetShopType_advertising) return BuyForPrice(item, count);
    if (!BuyWithAdverts(item)) return false;
    // A skin earned by adverts is for good, whatever the offer's time says.
    HandOver(item, true);
    return true;
}

bool UIShop::BuyForPrice(const GameStore& item, int count) {
    if (!Pay(item, count)) return false;
    HandOver(item, item.time == ForGood);
    return true;
}

// A test for display that takes nothing; the balance is checked again on payment.
bool UIShop::CanAfford(std::string_view payType, int price) {
    const PlayerData& purse = *UserData::Instance().MyRoleData;
    if (payType == GameStore::GetShopType_gold) return purse.playerGold.Value() >= price;
    if (payType == GameStore::GetShopType_coupon) return purse.playerCoupon.Value() >= price;
    return true;
}

bool UIShop::UseShop(const GameStore& item) {
    if (!UserData::Instance().GetProbationSkin(item.shopKind)) return false;
    if (SInt* slot = SlotOf(item)) slot->SetValue(item.shopKind);
    PlayClickAudio();
    return true;
}

// True only once enough adverts have been watched. Until then it starts one and gives false, and
// the purchase is completed later: OnSkinAdvertWatched raises the count and the event, and the
// skin's cell then buys again.
bool UIShop::BuyWithAdverts(const GameStore& item) {
    if (UserData::Instance().GetSkinAdCount(item.shopKind) >= item.value.at(0)) {
        Toast(ShopTexts::UnlockedByAdverts);
        return true;
    }
    if (skinAdvert.Play(item.shopKind)) curPlayingADKind = item.shopKind;
    // The count is still below the price here, so the cells that hear this redraw and do not buy
    // again.
    OnADCallBackEvent(item.shopKind);
    PlayClickAudio();
    return false;
}

void UIShop::PlayBoxAdvert(int boxKind) {
    // The box is noted only if the advert did start, so a failed start does not change whose
    // reward is awaited.
    if (boxAdvert.Play(BoxAdvert)) boxOfAdvert = boxKind;
}

bool UIShop::TakeBoxAdvert(int boxKind) {
    if (boxOfAdvert != boxKind) return false;
    boxOfAdvert.reset();
    return true;
}

void UIShop::OnBoxAdvertWatched(const EventMessageArgs& advert) {
    // All box cells get the same number; TakeBoxAdvert tells them which box it was for.
    if (advert.GetMessage<int>("args") == BoxAdvert) OnADCallBackEvent(BoxAdvert);
}

void UIShop::OnSkinAdvertWatched(const EventMessageArgs& advert) {
    if (advert.GetMessage<int>("args") == curPlayingADKind) {
        // Cleared before anything else, so that a repeated message for the same advert is not
        // counted twice. The count must rise before the event, as the cells compare it with the
        // price.
        const int kind = std::exchange(curPlayingADKind, -1);
        UserData::Instance().ADDAdvertisingCount_Skin(kind, 1);
        OnADCallBackEvent(kind);
    }
}

}  // namespace Kestova
