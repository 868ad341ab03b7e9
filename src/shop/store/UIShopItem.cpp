/*
 * Draws the cell of a skin and handles its purchase and use. OnRenderer works the whole look out
 * from the profile, so each change of ownership or use is followed by another call of it. Clicks
 * on a role lead to its own window, while other skins go through UIShop, which also remembers the
 * cell in use so that the former one can be redrawn.
 */
#include "shop/store/UIShopItem.h"

#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/view/ImageMaterial.h"
#include "hall/Shortcuts.h"
#include "shop/roles/UIRole.h"

using namespace Kestova;
using XmlConfig::GameStore;

namespace {

constexpr float CourtIconSize = 195;
constexpr float UnlockEffectSeconds = 1.5f;

}  // namespace

void UIShopItem::OnCreate() {
    ShopCell::OnCreate();
    BuyButton->onClick.Add(this, &UIShopItem::BuyClick);
    UsableButton->onClick.Add(this, &UIShopItem::UsebleClick);
    iconButton->onClick.Add(this, &UIShopItem::UsebleClick);
    uIShop->OnADCallBackEvent.Add(this, &UIShopItem::OnADCallBackEvent);
}

void UIShopItem::Show(const GameStore& row) {
    gameStore = &row;
    ShowNewRow();
}

void UIShopItem::OnRenderer() {
    uIShop->ColseHintImg();
    const bool isUsable = static_cast<bool>(UserData::Instance().GetProbationSkin(gameStore->shopKind));
    isCurUse = UIShop::IsInUse(*gameStore);
    // Only a cell in use registers itself; one that loses its place leaves the reference for the
    // next to overwrite.
    if (isCurUse) uIShop->CellInUse(*gameStore) = this;

    nameText->SetText(gameStore->shopName.Localised());
    price->Show(*gameStore);
    ShowIcons(isUsable);
    BuyButton->GetNode().SetActive(!isUsable);
    UsableButton->GetNode().SetActive(isUsable && !isCurUse);
    UseRect->SetActive(isCurUse);
    noOwnBG->SetActive(!isUsable);
    ownBG->SetActive(isUsable);
    selectBG->SetActive(isCurUse);
}

void UIShopItem::ShowIcons(bool isUsable) const {
    icon->sprite = UIShop::LoadIcon(gameStore->shopType, gameStore->shopKind);
    icon->SetEnabled(icon->sprite != nullptr);
    (isUsable ? ImageMaterial{} : GameMgr::Instance().ShopOutline()).ApplyTo(*icon);
    if (IsOfType(GameStore::ShopType_Scene)) icon->GetNode().SetSize(Vector2(CourtIconSize));

    const bool isRole = IsOfType(GameStore::ShopType_Role);
    minIcon_Skill->GetNode().SetActive(isRole);
    if (isRole) minIcon_Skill->sprite = uIShop->GetRoleSkill(gameStore->shopKind, 1);
}

void UIShopItem::BuyClick() {
    if (IsOfType(GameStore::ShopType_Role)) return GoToRole();
    // A skin that is already held is put to use and not paid for again. BuyShop also gives false
    // when it has only started an advert.
    if (UIShop::UseShop(*gameStore) || !uIShop->BuyShop(*gameStore, 1)) return;
    if (IsOfType(GameStore::ShopType_Ball)) {
        GameMgr::Instance().SoundEffectManger->CreateUIEffect("UI/Fx-BallJieSuo", {}, &iconButton->GetNode(),
                                                              UnlockEffectSeconds);
    }
    OnRenderer();
}

void UIShopItem::UsebleClick() {
    if (IsOfType(GameStore::ShopType_Role)) return GoToRole();
    if (isCurUse || !UIShop::UseShop(*gameStore)) return uIShop->OpenPersonal(*gameStore);
    // The former cell has to be redrawn first, since this cell's own OnRenderer replaces the
    // reference to it.
    if (const Ref<UIShopItem> former = uIShop->CellInUse(*gameStore)) former->OnRenderer();
    OnRenderer();
}

void UIShopItem::OnADCallBackEvent(int kind) {
    if (!gameStore || gameStore->shopKind != kind) return;
    // With a price of 3 adverts, the third brings the count to 3 and BuyClick completes the
    // purchase. Below that the event only redraws the cell.
    if (UserData::Instance().GetSkinAdCount(kind) == gameStore->value.at(0)) BuyClick();
    OnRenderer();
}

void UIShopItem::GoToRole() const {
    Windows().CreateUIByPath<UIRole>(UIPathDefine::UIRole)->SelectRole(gameStore->shopKind);
    uIShop->Close();
}
