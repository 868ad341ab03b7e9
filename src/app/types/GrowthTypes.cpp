/*
 * Registers the components of the role and skill screens under string names, windows and list
 * items alike. The strings repeat the class names without their namespace, apart from the nested
 * skill window.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "shop/roles/LVUPWindow.h"
#include "shop/roles/TalentPopups.h"
#include "shop/roles/UIRole.h"
#include "shop/roles/UIRoleInfo.h"
#include "shop/roles/Window_Att.h"
#include "shop/roles/Window_Info.h"
#include "shop/roles/Window_Skill.h"
#include "shop/roles/Window_Train.h"
#include "shop/skills/SkillCells.h"
#include "shop/skills/UISkillWindow.h"

void AddGrowthTypes() {
    using ComponentTypes::Add;
    Add<Kestova::UIRole>("UIRole");
    Add<Kestova::UIRoleItem>("UIRoleItem");
    Add<UIRoleInfo>("UIRoleInfo");
    Add<Window_Info>("Window_Info");
    Add<Window_Att>("Window_Att");
    Add<Window_Train>("Window_Train");
    Add<Window_Skill>("Window_Skill");
    Add<LVUPWindow>("LVUPWindow");
    Add<AttUIItem>("AttUIItem");
    Add<RoleGoodsItem>("RoleGoodsItem");
    Add<RandomWindon>("RandomWindon");
    Add<RandomSkillWin>("RandomSkillWin");

    Add<Kestova::UISkill>("UISkill");
    // `Window` is nested in `UISkill`, and its string is not the class's name. A lookup by
    // "Window" or "UISkill.Window" would not match this entry.
    Add<Kestova::UISkill::Window>("SkillDialog");
    Add<Kestova::UISkillItem>("UISkillItem");
    Add<Kestova::UISkillRoleItem>("UISkillRoleItem");
    Add<Kestova::SkillSlots>("SkillSlots");
}
