/*
 * Draws a role's grade, attributes and level, and gives the level-up window the experience and
 * top-level checks that it shares with this tab. Draw covers everything, while a purchase redraws
 * just the level part.
 */
#include "shop/roles/Window_Att.h"

#include "data/GameConfigMgr.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"
#include "shop/roles/LVUPWindow.h"
#include "shop/roles/UIRole.h"

using namespace Kestova;

namespace {

constexpr float ExperienceBarSeconds = 0.8f;

}  // namespace

void Window_Att::SetUp() {
    UIRole->BuyRole.Add(this, &Window_Att::DrawLevel);
    btn_addexp->onClick.Add(this, [this] {
        PlayClickAudio();
        m_lvupwin->Open();
    });
    m_lvupwin->Init(*this);
}

void Window_Att::Draw() {
    txt_rolename->SetText(RoleName());
    txt_grade->SetText(Rows().gradep.Name);
    const AttUIItem::Values values = AttUIItem::ValuesOf(Rows());
    // `attributes` needs an entry for each value, or `at` throws.
    for (size_t index = 0; index < values.size(); ++index) attributes.at(index)->Show(index, values[index]);
    img_head->sprite = sa_head->Find(fmt::format("UIRole1-{}", Role()));
    DrawLevel();
}

void Window_Att::DrawLevel() {
    const XmlConfig::Property_Role& level = Rows().rolep;
    txt_lv->SetText(fmt::format("LV.{}", level.Lv));
    txt_expnum->SetText(IsAtTopLevel() ? Phrase(GrowthText::TopOfTheBar)
                                       : fmt::format("{0}/{1}", Experience(), level.Exp));
    RunExperienceBar(*slider_exp);
    // Experience can be added only to a role that the player can use, so a purchase has to bring
    // this button back.
    btn_addexp->GetNode().SetActive(CanUseRole());
}

bool Window_Att::IsAtTopLevel() const {
    return Rows().rolep.Lv == GameConfigMgr::RoleProperty->GetItem(Role())->GetMaxGrade();
}

// Used for this tab's bar and the level-up window's, so both run to the same value in the same
// time.
void Window_Att::RunExperienceBar(Slider& bar) const {
    RunBar(bar, Experience(), Rows().rolep.Exp, ExperienceBarSeconds);
}
