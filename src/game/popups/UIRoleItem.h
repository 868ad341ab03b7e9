#pragma once

#include "engine/ui/Control.h"
#include "frame/widgets/UIEffect.h"

namespace Kestova {

namespace XmlConfig {
struct GameStore;
}

/// A window that lists roles to choose from.
class IRoleItemParent {
public:
    /// With the roles' cards and the grades' letters and signs.
    virtual const SpriteAtlas& spriteAtlas() const = 0;
    virtual void SelectRole(int kind) = 0;
    virtual int CurRoleKind() const = 0;

protected:
    ~IRoleItemParent() = default;
};

/// A role's card in a list: grey for one that the player cannot use, otherwise with its grade.
class UIRoleItem final : public Component {
public:
    void Fields(auto& field) {
        field("icon", icon);
        field("iconBT", iconBT);
        field("Select", Select);
        field("bg", bg);
        field("grade", grade);
        field("gradeSymbol", gradeSymbol);
    }

    /// The shop's rows of all roles, in the order in which every list shows them.
    static std::vector<const XmlConfig::GameStore*> RoleRows();

    /// `owner` must outlive the cell.
    void OnRenderer(IRoleItemParent& owner, const XmlConfig::GameStore& row);

    int kind = 0;

private:
    void OnCreate() override { iconBT->onClick.Add(this, &UIRoleItem::OnButton); }

    void OnButton();
    void UpdateGrade();

    Ref<Image> icon;
    Ref<Button> iconBT;
    Ref<Node> Select;
    /// The plate that carries the grade.
    Ref<Node> bg;
    Ref<Image> grade;
    Ref<Image> gradeSymbol;
    IRoleItemParent* _uirole = nullptr;
};

}  // namespace Kestova
