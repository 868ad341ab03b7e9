#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"
#include "game/popups/UIRoleItem.h"

class UIRoleInfo;

namespace Kestova {

/// The roles window: all roles, the chosen one on its podium, the button that buys or uses it, and its development.
class UIRole final : public MKBasic::UI::UIBase, public IRoleItemParent {
public:
    void Fields(auto& field) {
        field("roleList", roleList);
        field("spriteAtlas", atlas);
        field("SiteBG", backdrop);
        field("m_roleinfo", m_roleinfo);
        field("buyBtn", buyBtn);
        field("buyStateType", buyStateType);
    }

    const SpriteAtlas& spriteAtlas() const override { return *atlas; }
    int CurRoleKind() const override { return curRoleKind; }
    void SelectRole(int kind) override { SelectRole(kind, false); }

    void OnClose() override;

    /// With the kind of a role that has just been bought.
    Event<int> BuyRole;
    Ref<RecyclingList> roleList;

private:
    /// What the button does.
    enum class BuyState { Gold, Coupon, Use, InUse, NotOpen, NotForSale };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnClick(Node& button, const std::string& name);

    void SelectRole(int kind, bool init);
    void InitRoleModel(int kind);
    void SetNoHaveRole(bool isLocked);

    BuyState StateOf(int kind) const;
    void RefreshBtn(int kind);
    void OnBuyEvent();
    void Buy();
    void UseRole();
    Routine OnBuyRole();

    Asset<SpriteAtlas> atlas;
    Asset<Template> backdrop;
    Ref<UIRoleInfo> m_roleinfo;
    Ref<Button> buyBtn;
    /// The button's faces: a price in gold, one in coupons, "use" or "in use", and "not open".
    std::vector<Ref<Node>> buyStateType;

    std::vector<const XmlConfig::GameStore*> GameStoreRoles;
    const XmlConfig::GameStore* storeRoleCfg = nullptr;
    Ref<Node> SiteBG;
    Ref<Node> curRole;
    int curRoleKind = 0;
    BuyState curState = BuyState::NotOpen;
    /// False while a purchase is celebrated.
    bool canChangeRole = true;
};

}  // namespace Kestova
