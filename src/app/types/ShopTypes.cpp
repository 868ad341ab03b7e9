/*
 * Registers the shop window, its item kinds and the purchase dialog by string name. `UIShop` and
 * `PriceFaces` have no include of their own name and rely on the other shop headers.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "shop/store/UIPersonalRole.h"
#include "shop/store/UIPropBuyWin.h"
#include "shop/store/UIShopBoxItem.h"
#include "shop/store/UIShopItem.h"
#include "shop/store/UIShopPropItem.h"

void AddShopTypes() {
    using ComponentTypes::Add;
    Add<Kestova::UIShop>("UIShop");
    Add<Kestova::PriceFaces>("PriceFaces");
    Add<Kestova::UIPersonalRole>("UIPersonalRole");
    Add<UIShopItem>("UIShopItem");
    Add<UIShopPropItem>("UIShopPropItem");
    Add<UIShopBoxItem>("UIShopBoxItem");
    Add<UIPropBuyWin>("UIPropBuyWin");
}
