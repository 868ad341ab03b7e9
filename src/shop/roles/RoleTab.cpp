/*
 * Ties a tab to its panel and window, and reads the role from the panel at each call, so a new
 * selection needs no copying into the tabs.
 */
#include "shop/roles/RoleTab.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "hall/Shortcuts.h"
#include "shop/roles/UIRole.h"
#include "shop/roles/UIRoleInfo.h"

void RoleTab::Init(UIRoleInfo& panel, Kestova::UIRole& window) {
    m_ri = panel;
    UIRole = window;
    GetNode().SetActive(false);
    // Comes last because overrides of SetUp use the references set above.
    SetUp();
}

int RoleTab::Role() const {
    return m_ri->curroleid;
}

std::string RoleTab::RoleName() const {
    return Kestova::GameConfigMgr::GetRoleConfig(Role()).role.name.Localised();
}

bool RoleTab::CanUseRole() const {
    return Kestova::UserData::Instance().GetProbationSkin(Role()) != nullptr;
}

Kestova::GrowupData& RoleTab::Growth() {
    return Kestova::Profile().GrowupData;
}
