/*
 * Switches between the tabs of the development panel, keeping one window active and drawing it for
 * the selected role.
 */
#include "shop/roles/UIRoleInfo.h"

#include "hall/Shortcuts.h"
#include "shop/roles/RoleTab.h"

void UIRoleInfo::Init(Kestova::UIRole& owner) {
    for (const Tab type : {InfoTab, AttributesTab, TrainingTab, TalentsTab}) {
        tabs[type].Init({this, [this, type] { OnTabClick(type); }});
        windows[type]->Init(*this, owner);
    }
}

void UIRoleInfo::ShowWindow(Tab type) {
    type == curType ? RefreshCurWindow() : OnTabClick(type);
}

void UIRoleInfo::RefreshCurWindow() {
    if (curType != NoTab) windows[curType]->Draw();
}

void UIRoleInfo::OnTabClick(Tab type) {
    // No click is heard when the first tab opens, as that comes from the code and not from a tap.
    if (curType != NoTab) Kestova::PlayClickAudio();
    if (type == curType) return;
    // ShowCurrentTab works on curType, so it is called once before the change and once after.
    if (curType != NoTab) ShowCurrentTab(false);
    curType = type;
    ShowCurrentTab(true);
    RefreshCurWindow();
}

void UIRoleInfo::ShowCurrentTab(bool isShown) {
    tabs[curType].SetIsSelect(isShown);
    windows[curType]->GetNode().SetActive(isShown);
}
