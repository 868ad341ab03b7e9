/*
 * Shows the one face that fits an offer's way to pay, writes its price or grading goal, and greys
 * the node when the player cannot afford it. Show hides every face first, so it can be called
 * again for another offer. A way to pay that has no face leaves them all hidden.
 */
#include "shop/store/PriceFaces.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/widgets/UIEffect.h"
#include "game/popups/UIGrading.h"
#include "localmatch/match/MiniKestovaData.h"
#include "shop/store/UIShop.h"

namespace Kestova {
namespace {

using XmlConfig::GameStore;

// The position in this array is also the child index of the face, so the array and the node's
// children must be reordered together.
constexpr std::array FaceOrder{GameStore::GetShopType_advertising, GameStore::GetShopType_gold,
                               GameStore::GetShopType_grading, GameStore::GetShopType_coupon,
                               GameStore::GetShopType_close};

/// The tier and sub-level to reach, and how many of the stars that are asked for there the player has.
void ShowGrading(const Node& face, const GameStore& item) {
    const int grade = item.value.at(0);
    const int level = item.value.at(1);
    const int stars = item.value.at(2);
    const XmlConfig::GradingData* tier = UIShop::GradingTier(grade);
    const int64_t missing =
        int64_t{UIShop::ConfigToGradingData(grade, level, stars)} - EXName::MiniKestovaData::GetGradingLevel();
    // A goal at least a whole tier's stars away shows 0. Otherwise, with 5 stars asked, 2 missing
    // gives 3/5, 7 missing gives -2 and so 0/5, and a goal already passed stays at 5/5.
    const int progress =
        tier && missing < tier->StarsCount ? static_cast<int>(Clamp<int64_t>(stars - missing, 0, stars)) : 0;
    const Ref<Image> icon = face.Require<Image>("Icon");
    icon->sprite = tier ? UIGrading::LoadIcon(tier->Level_Name) : nullptr;
    icon->SetEnabled(tier != nullptr);
    face.Require<Text>("Icon/Level")->SetText(std::to_string(level));
    face.Require<Text>("Text")->SetText(fmt::format("{}/{}", progress, stars));
}

void ShowPrice(const Node& face, const GameStore& item) {
    // This face has no "Text", so it must leave before the Require below.
    if (item.getShopType == GameStore::GetShopType_close) return;
    if (item.getShopType == GameStore::GetShopType_grading) return ShowGrading(face, item);
    std::string price = std::to_string(item.value.at(0));
    // Adverts show those watched against those asked, such as 2/5; gold and coupons show the bare
    // number.
    if (item.getShopType == GameStore::GetShopType_advertising)
        price = fmt::format("{}/{}", UserData::Instance().GetSkinAdCount(item.shopKind), price);
    face.Require<Text>("Text")->SetText(price);
}

}  // namespace

void PriceFaces::Show(const GameStore& item) const {
    Hide();
    const auto kind = std::ranges::find(FaceOrder, item.getShopType);
    if (kind == FaceOrder.end()) return;
    const Ref<Node> face = GetNode().Child(static_cast<int>(kind - FaceOrder.begin()));
    face->SetActive(true);
    ShowPrice(*face, item);
    // The first value is read for every way to pay, so even an offer that is not on sale needs one
    // entry.
    UIEffect::Switch(GetNode(), !UIShop::CanAfford(item.getShopType, item.value.at(0)));
}

void PriceFaces::Hide() const {
    for (int face = 0; face < std::ssize(FaceOrder); ++face) GetNode().Child(face)->SetActive(false);
}

}  // namespace Kestova
