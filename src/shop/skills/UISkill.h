#pragma once

#include "data/tables/PlayTables.h"
#include "data/tables/SkillTables.h"
#include "engine/ui/ScrollView.h"
#include "frame/windows/UIBase.h"
#include "game/view/SkillSprites.h"
#include "shop/roles/TwoLookTab.h"

namespace Kestova {

/// The skills window: every skill that can be collected, on two tabs, beside the slots of one of the player's roles.
class UISkill final : public MKBasic::UI::UIBase {
public:
    class Window;

    void Fields(auto& field) {
        field("skillList", skillList);
        field("roleList", roleList);
        field("slotList", slotList);
        field("activeTab", tabs[ActiveSkills]);
        field("passiveTab", tabs[PassiveSkills]);
        field("window", window);
        field("closeBtn", closeBtn);
        field("spriteAtlas", spriteAtlas);
        field("uiRoleSkillAtlas", uiRoleSkillAtlas);
        field("SiteBG", backdrop);
    }

    static Asset<Sprite> LoadIcon(int kind) { return SkillSprites::LoadIcon(kind); }
    static Asset<Sprite> LoadIconBG(int kind) { return SkillSprites::LoadIconBG(kind); }
    /// "none" for a kind that is no skill's.
    static std::string LoadSkillName(int kind);

    int CurRoleKind() const { return curRoleKind; }
    void SelectRole(int kind);
    /// On the selected role. Equipping is refused when its slots are full.
    void EquipSkill(int id, bool isUnEquip);
    /// The frame of the skill's quality; the plainest until it is owned.
    Asset<Sprite> FrameOf(const XmlConfig::GameSkill& skill) const;

    void OnClose() override;

    Ref<Window> window;
    /// The roles' cards.
    Asset<SpriteAtlas> spriteAtlas;
    /// The frames, and the picture in a free slot.
    Asset<SpriteAtlas> uiRoleSkillAtlas;

private:
    enum View { NoView = -1, ActiveSkills, PassiveSkills };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowRoles();
    void SlideIn();
    void JoinTutorial();
    void OnGuideStep(const XmlConfig::GuideDataItem& step);
    static void GuideCloseListener();
    void ToggleChange(View type);
    int CurRoleSlotsMax() const;
    void UpdateSkillSlots();

    const XmlConfig::GuideDataItem* guideData = nullptr;
    Ref<RecyclingList> skillList;
    Ref<RecyclingList> roleList;
    Ref<RecyclingList> slotList;
    std::array<TabButton, 2> tabs;
    Ref<Button> closeBtn;
    Asset<Template> backdrop;

    Ref<Node> SiteBG;
    OrderedMap<std::string, std::vector<const XmlConfig::GameSkill*>> skillDic;
    View curView = NoView;
    int curRoleKind = 0;
    /// The selected role's skills, in the order of its slots.
    std::vector<int> curRoleSkillData;
};

}  // namespace Kestova
