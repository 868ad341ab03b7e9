#pragma once

#include "shop/roles/AttUIItem.h"
#include "shop/roles/RoleTab.h"

class LVUPWindow;

/// Shows a role's grade, attributes and level, and leads to the level-up window.
class Window_Att final : public RoleTab {
public:
    void Fields(auto& field) {
        field("txt_rolename", txt_rolename);
        field("txt_grade", txt_grade);
        field("attributes", attributes);
        field("img_head", img_head);
        field("sa_head", sa_head);
        field("txt_lv", txt_lv);
        field("txt_expnum", txt_expnum);
        field("slider_exp", slider_exp);
        field("btn_addexp", btn_addexp);
        field("m_lvupwin", m_lvupwin);
    }

    void Draw() override;

    int Experience() const { return GrowSysHelper::GetRoleLvInfo(Growth(), Role()).exp; }
    bool IsAtTopLevel() const;
    /// Runs a bar to the role's experience within its level.
    void RunExperienceBar(Slider& bar) const;

private:
    void SetUp() override;
    void DrawLevel();

    Ref<Text> txt_rolename;
    Ref<Text> txt_grade;
    std::vector<Ref<AttUIItem>> attributes;
    Ref<Image> img_head;
    Asset<SpriteAtlas> sa_head;
    Ref<Text> txt_lv;
    Ref<Text> txt_expnum;
    Ref<Slider> slider_exp;
    Ref<Button> btn_addexp;
    Ref<LVUPWindow> m_lvupwin;
};
