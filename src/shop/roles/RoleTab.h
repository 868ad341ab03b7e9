#pragma once

#include "data/profile/GrowSysHelper.h"
#include "engine/ui/Text.h"

class UIRoleInfo;

namespace Kestova {
class UIRole;
}

/// A tab of the development panel. Its node is active while it is the current one, so only then has it frames.
class RoleTab : public Component {
public:
    void Init(UIRoleInfo& panel, Kestova::UIRole& window);
    virtual void Draw() = 0;

    /// The kind of the role that the panel shows.
    int Role() const;
    std::string RoleName() const;
    bool CanUseRole() const;
    /// The role's rows of the growth tables, or those that are `steps` further up.
    GrowSysHelper::RoleRows Rows(int steps = 0) const {
        return GrowSysHelper::GetRoleProperty(Growth(), Role(), steps);
    }

    static Kestova::GrowupData& Growth();

protected:
    virtual void SetUp() {}

    Ref<UIRoleInfo> m_ri;
    Ref<Kestova::UIRole> UIRole;
};
