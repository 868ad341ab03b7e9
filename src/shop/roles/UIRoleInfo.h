#pragma once

#include "shop/roles/TwoLookTab.h"

class RoleTab;

namespace Kestova {
class UIRole;
}

/// The development panel of the roles window. It shows one of its four tabs for the role that is selected.
class UIRoleInfo final : public Component {
public:
    /// Here the selected look comes second.
    using TabButton = Kestova::TwoLookTab<1>;

    enum Tab { NoTab = -1, InfoTab, AttributesTab, TrainingTab, TalentsTab };

    void Fields(auto& field) {
        field("tab_info", tabs[InfoTab]);
        field("tab_att", tabs[AttributesTab]);
        field("tab_train", tabs[TrainingTab]);
        field("tab_skill", tabs[TalentsTab]);
        field("win_info", windows[InfoTab]);
        field("win_att", windows[AttributesTab]);
        field("win_train", windows[TrainingTab]);
        field("win_skill", windows[TalentsTab]);
    }

    void Init(Kestova::UIRole& owner);
    /// Draws it again when it is the current one.
    void ShowWindow(Tab type);
    void RefreshCurWindow();

    int curroleid = 0;

private:
    void OnTabClick(Tab type);
    void ShowCurrentTab(bool isShown);

    std::array<TabButton, 4> tabs;
    std::array<Ref<RoleTab>, 4> windows;
    Tab curType = NoTab;
};
