/*
 * Runs the roles window: selecting a role rebuilds its figure, redraws the list and the
 * development panel, and works out what the button does. That state comes from the role's store
 * entry and from whether the player can use the role; a tap on the button acts on it and then
 * works it out again. A purchase also starts a short celebration, during which no other role can
 * be selected.
 */
#include "shop/roles/UIRole.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "game/popups/UIBaseBTList.h"
#include "game/view/RoleShadow.h"
#include "hall/MenuMotion.h"
#include "hall/Toasts.h"
#include "hall/UIHall.h"
#include "shop/roles/GrowthText.h"
#include "shop/roles/UIRoleInfo.h"
#include "shop/store/UIShop.h"

namespace Kestova {
namespace {

using XmlConfig::GameStore;

// Indices into buyStateType, so the order must match the faces set up there. "Use" and "in use"
// share one face and differ in text.
enum Face { GoldFace, CouponFace, UseFace, NotOpenFace };

constexpr Vector3 Podium{-1.79f, -0.74f, 0};
constexpr Vector3 BodyRotation{0, 68, 0};
constexpr float BodyScale = 1.5f;

}  // namespace

void UIRole::OnCreate() {
    GameStoreRoles = UIRoleItem::RoleRows();
    GetNode().AddComponent<UIBaseBTList>()->OnClick = {this, &UIRole::OnClick};
    SiteBG = backdrop->Instantiate();
    // The panel's tabs must be set up before SelectRole, which opens one of them.
    m_roleinfo->Init(*this);
    SelectRole(Profile().curRoleKind.Value(), true);
}

void UIRole::OnStart() {
    const auto draw = [this](Node& cell, int row) {
        cell.GetComponent<UIRoleItem>()->OnRenderer(*this, *GameStoreRoles[row]);
    };
    roleList->Show(static_cast<int>(GameStoreRoles.size()), {this, draw});
    buyBtn->onClick.Add(this, &UIRole::OnBuyEvent);
}

void UIRole::OnClose() {
    UIBase::OnClose();
    if (!IsSweptAway()) PlayClickAudio();
}

void UIRole::OnDestroy() {
    if (curRole) curRole->Destroy();
    if (SiteBG) SiteBG->Destroy();
    UIHall::Reopen(*this);
}

void UIRole::OnClick(Node&, const std::string& name) {
    if (name == "Return") Close();
}

void UIRole::SelectRole(int kind, bool init) {
    if (kind == curRoleKind || !canChangeRole) return;
    curRoleKind = kind;
    InitRoleModel(kind);
    roleList->Refresh();

    // Set before the panel draws, because its tabs read the role from here.
    m_roleinfo->curroleid = kind;
    // The first selection opens the info tab; later ones keep the tab that is open.
    init ? m_roleinfo->ShowWindow(UIRoleInfo::InfoTab) : m_roleinfo->RefreshCurWindow();
    // Comes after InitRoleModel, since it may put the locked look on the new figure.
    RefreshBtn(kind);
}

void UIRole::InitRoleModel(int kind) {
    if (curRole) curRole->DestroyNow();
    curRole = MakeRoleFigure(kind);
    curRole->AddComponent<RoleShadow>()->SetData(curRole, curRole->Child(1), nullptr);
    curRole->SetLocalPosition(Podium);
    curRole->Child(0)->SetLocalScale(BodyScale);
    curRole->Child(0)->SetLocalRotation(BodyRotation);
    GrowRoleFigure(*curRole);
}

void UIRole::SetNoHaveRole(bool isLocked) {
    UIEffect::SetActive(*curRole->Child(0), isLocked);
}

// Reads storeRoleCfg, which must already belong to this kind. The order of the checks matters:
// "not open" wins even over a role the player has, and having it wins over its price, so a role
// with a gold price that the player can use gives Use, or InUse if it is the current one.
UIRole::BuyState UIRole::StateOf(int kind) const {
    if (!storeRoleCfg) return BuyState::NotForSale;
    const std::string& price = storeRoleCfg->getShopType;
    if (price == GameStore::GetShopType_close) return BuyState::NotOpen;
    if (UserData::Instance().GetProbationSkin(kind)) {
        return kind == Profile().curRoleKind.Value() ? BuyState::InUse : BuyState::Use;
    }
    if (price == GameStore::GetShopType_gold) return BuyState::Gold;
    return price == GameStore::GetShopType_coupon ? BuyState::Coupon : BuyState::NotForSale;
}

void UIRole::RefreshBtn(int kind) {
    using enum BuyState;
    storeRoleCfg = UIShop::GetGameStore(GameStore::ShopType_Role, kind);
    curState = StateOf(kind);

    for (const Ref<Node>& face : buyStateType) face->SetActive(false);
    const auto showFace = [this](Face face) {
        buyStateType.at(face)->SetActive(true);
        return buyStateType[face]->GetComponentInChildren<Text>();
    };
    switch (curState) {
        case Gold: showFace(GoldFace)->SetText(std::to_string(storeRoleCfg->value.at(0))); break;
        case Coupon: showFace(CouponFace)->SetText(std::to_string(storeRoleCfg->value.at(0))); break;
        case Use: showFace(UseFace)->SetText(Phrase(GrowthText::Use)); break;
        case InUse: showFace(UseFace)->SetText(Phrase(GrowthText::InUse)); break;
        case NotOpen: showFace(NotOpenFace); break;
        case NotForSale: break;
    }
    buyBtn->GetNode().SetActive(curState != NotForSale);
    // The price is read only in the two states that have one, so `value` may be empty in the
    // others.
    const bool isDearer = (curState == Gold || curState == Coupon) &&
                          !UIShop::CanAfford(storeRoleCfg->getShopType, storeRoleCfg->value.at(0));
    UIEffect::SetActive(buyBtn->GetNode(), curState == InUse || curState == NotOpen || isDearer);
    // Only ever adds the locked look. Each selection makes a new figure, and after a purchase
    // OnBuyRole takes the look away once the burst is over.
    if (curState == NotOpen || !UserData::Instance().GetProbationSkin(kind)) SetNoHaveRole(true);
}

void UIRole::OnBuyEvent() {
    PlayClickAudio();
    switch (curState) {
        case BuyState::Gold:
        case BuyState::Coupon: Buy(); break;
        case BuyState::Use: UseRole(); break;
        case BuyState::InUse: Toast(GrowthText::AlreadyInUse); break;
        case BuyState::NotOpen: Toast(GrowthText::NotOpen); break;
        case BuyState::NotForSale: break;
    }
    // Buying or using changes the state, so the button is worked out again after every tap.
    RefreshBtn(curRoleKind);
}

void UIRole::Buy() {
    if (!UIShop::BuyForPrice(*storeRoleCfg, 1)) return;
    // Tells listeners such as the attributes tab, which then redraws its level and the button for
    // adding experience.
    BuyRole(curRoleKind);
    Run(OnBuyRole());
}

// A trial may have run out since the button was drawn.
void UIRole::UseRole() {
    if (!UserData::Instance().GetProbationSkin(curRoleKind)) return Log::Error("这是选了个什么东西？？？？？");
    Profile().curRoleKind.SetValue(curRoleKind);
}

Routine UIRole::OnBuyRole() {
    PlayRoleUnlock(curRole->Position());
    // The steps after the wait work on curRole, which a selection in between would replace with
    // another role's figure.
    canChangeRole = false;
    co_await Seconds(UnlockBurstSeconds);
    SetNoHaveRole(false);
    GrowRoleFigure(*curRole);
    roleList->Refresh();
    canChangeRole = true;
}

}  // namespace Kestova
