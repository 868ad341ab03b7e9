/*
 * Fills the tab from the configuration of the current role on every Draw: its name, its indented
 * background text, and the icon and explanation of its ultimate.
 */
#include "shop/roles/Window_Info.h"

#include "data/GameConfigMgr.h"
#include "frame/helpers/Util.h"
#include "game/popups/RoleGrade.h"
#include "game/view/SkillSprites.h"

using namespace Kestova;

namespace {

constexpr std::string_view Indent = "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0";

}  // namespace

void Window_Info::Draw() {
    txt_rolename->SetText(RoleName());
    // Undoes any scrolling, so the offset left by one role's text does not carry over to the next.
    content->SetAnchoredPosition({});
    txt_content->SetText(
        fmt::format("{0}{1}", Indent, GameConfigMgr::GetRoleConfig(Role()).role.BackGround.Localised()));

    // The catalogue lists an ultimate under its role's kind.
    const XmlConfig::GameSkill* ultimate = XmlConfig::RowOf(GameConfigMgr::SkillsUpgrading->GameSkillDic, Role());
    ultimateIcon->sprite = SkillSprites::Ultimate(*ultimateIcons, Role(), RoleGrade::GetRoleSkillGrade(Role()));
    // A role without a row gets an empty text; the icon is looked up without the row.
    ultimateText->SetText(ultimate ? Util::ConfigToColorStr(Util::LoadLibrary(ultimate->unlockExplain)) : "");
}
