/*
 * Runs the skills window: a tabbed list of skills, a list of roles, and the slots of the selected
 * role. OnStart groups the catalogue, opens the first tab and selects a role; later taps come in
 * through ToggleChange, SelectRole and EquipSkill. The role kind and the copy of its equipped
 * skills are shared by the cells and the detail window, so each change goes through SelectRole or
 * UpdateSkillSlots, which redraw the slots. The tutorial joins once the list has slid in.
 */
#include "shop/skills/UISkill.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "engine/ui/Canvas.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/popups/UIRoleItem.h"
#include "hall/MenuMotion.h"
#include "hall/Toasts.h"
#include "hall/UIHall.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "shop/roles/GrowthText.h"
#include "shop/skills/SkillCells.h"
#include "shop/skills/SkillProgress.h"
#include "shop/skills/UISkillWindow.h"

namespace Kestova {
namespace {

using XmlConfig::GameSkill;

// Selected on opening. It must differ from the initial curRoleKind of 0, or SelectRole would
// return without drawing the slots.
constexpr int FirstRole = 20000;
/// The catalogue's groups, by tab.
constexpr std::array Groups{"4", "5"};

// Null when the catalogue has no such kind.
const GameSkill* FindSkill(int kind) {
    return XmlConfig::RowOf(GameConfigMgr::SkillsUpgrading->GameSkillDic, kind);
}

}  // namespace

std::string UISkill::LoadSkillName(int kind) {
    const GameSkill* skill = FindSkill(kind);
    return skill ? Util::LoadLibrary(skill->name) : "none";
}

Asset<Sprite> UISkill::FrameOf(const GameSkill& skill) const {
    // A skill of quality 4 gets BG_4 once owned and BG_1 before that.
    return uiRoleSkillAtlas->Find(fmt::format("BG_{0}", SkillProgress(skill).IsOwned() ? skill.quality : 1));
}

void UISkill::OnCreate() {
    // The detail window redraws on both events, and ignores them while it is hidden.
    for (const std::string_view event : {EventKey::UISkil_OnUnlock, EventKey::UISkil_OnUpgrading}) {
        EventManager::RegisterEvent(event, {window.Get(), &Window::UpdateData});
    }
    GameMgr::Instance().LoadAD(EADTypeKestova::SkillUnlock);
    // This window owns the instance and destroys it in OnDestroy.
    SiteBG = backdrop->Instantiate();
}

void UISkill::OnStart() {
    // Has to come before ToggleChange, which reads its skills from this map.
    skillDic = XmlConfig::GroupBy(GameConfigMgr::SkillsUpgrading->GameSkills, &GameSkill::skillLevel);
    for (const View type : {ActiveSkills, PassiveSkills}) tabs[type].Init({this, [this, type] { ToggleChange(type); }});
    window->Init(*this);
    closeBtn->onClick.Add(this, &UIBase::Close);
    SlideIn();
    GameMgr::Report("Skill");
    ToggleChange(ActiveSkills);
    // The list must be shown before SelectRole, which refreshes it to mark the selected role.
    ShowRoles();
    SelectRole(FirstRole);
}

void UISkill::OnClose() {
    UIBase::OnClose();
    GuideCloseListener();
    UIGuideMgr::Instance().RemoveGuidListener(EGuideView::UISkill, {this, &UISkill::OnGuideStep});
    // The tutorial is detached in either case; only an ordinary close brings back the hall and
    // plays the sound.
    if (IsSweptAway()) return;
    UIHall::Reopen(*this);
    UIHall::RefreshRedPoints();
    UIHall::RefreshSkills();
    PlayClickAudio();
}

void UISkill::OnDestroy() {
    if (SiteBG) SiteBG->Destroy();
}

void UISkill::ShowRoles() {
    const std::vector<const XmlConfig::GameStore*> roles = UIRoleItem::RoleRows();
    // Holds its own copy of the rows, because the list calls it again on scrolling and refreshing,
    // after ShowRoles has returned.
    const auto draw = [this, roles](Node& cell, int row) {
        cell.GetComponent<UISkillRoleItem>()->OnRenderer(*this, roles[row]->shopKind);
    };
    roleList->Show(static_cast<int>(roles.size()), {this, draw});
}

void UISkill::SlideIn() {
    // Until the tutorial's mask is up, a tap could hide what it is about to point at.
    GetNode().AddComponent<CanvasGroup>()->interactable = !UIGuideMgr::Instance().GetIsGuideMode(EGuideView::UISkill);
    Node& list = skillList->GetNode();
    Kestova::SlideIn(list, list.AnchoredPosition(), ScreenWidth()).OnComplete({this, &UISkill::JoinTutorial});
}

void UISkill::JoinTutorial() {
    // Ends the block set in SlideIn, whether or not a tutorial is running.
    GetNode().GetComponent<CanvasGroup>()->interactable = true;
    UIGuideMgr::Instance().AddGuidListener(EGuideView::UISkill, {this, &UISkill::OnGuideStep});
}

void UISkill::OnGuideStep(const XmlConfig::GuideDataItem& step) {
    guideData = &step;
    UIGuideMgr::Instance().HighlightIn(*this, *guideData);
}

void UISkill::GuideCloseListener() {
    UIGuideMgr::Instance().ExitHightItem();
}

void UISkill::ToggleChange(View type) {
    // Silent for the first call from OnStart, when no tab is selected yet. A tap on the current
    // tab clicks but changes nothing.
    if (curView != NoView) PlayClickAudio();
    if (type == curView) return;
    if (curView != NoView) tabs[curView].SetIsSelect(false);
    curView = type;
    tabs[type].SetIsSelect(true);

    const std::vector<const GameSkill*> skills = skillDic[Groups[type]];
    const auto draw = [this, skills](Node& cell, int row) {
        cell.GetComponent<UISkillItem>()->OnRenderer(*this, *skills[row]);
    };
    skillList->Show(static_cast<int>(skills.size()), {this, draw});
}

void UISkill::SelectRole(int kind) {
    // Stores the new kind and compares the old one in a single step. The refresh below needs the
    // new kind in place, since role cells ask CurRoleKind for their mark.
    if (std::exchange(curRoleKind, kind) == kind) return;
    roleList->Refresh();
    UpdateSkillSlots();
}

int UISkill::CurRoleSlotsMax() const {
    return Profile().skillSlotsData.SlotCount(curRoleKind);
}

void UISkill::UpdateSkillSlots() {
    curRoleSkillData = Profile().skillSlotsData.GetSkills(curRoleKind);
    const auto draw = [this](Node& cell, int slot) {
        // With three slots and two skills, slots 0 and 1 are filled and slot 2 gets null, which
        // draws it as free.
        const bool isFilled = slot < std::ssize(curRoleSkillData);
        cell.GetComponent<SkillSlots>()->OnRenderer(*this, isFilled ? FindSkill(curRoleSkillData[slot]) : nullptr);
    };
    slotList->Show(CurRoleSlotsMax(), {this, draw});
}

void UISkill::EquipSkill(int id, bool isUnEquip) {
    // Only equipping needs room; removal must work with full slots. The count comes from the copy
    // that UpdateSkillSlots keeps.
    if (!isUnEquip && std::ssize(curRoleSkillData) >= CurRoleSlotsMax()) {
        return Toast(GrowthText::SlotsAreFull, 3, CurRoleSlotsMax());
    }
    // Both directions make the same call; isUnEquip does no more than skip the check above.
    Profile().skillSlotsData.SetSkills(curRoleKind, id);
    UpdateSkillSlots();
}

}  // namespace Kestova
