/*
 * Fills the cells of the skill, role and slot lists. The lists reuse cells, so OnCreate hooks up
 * the handlers once, while OnRenderer stores the row that they act on. Taps go back to the UISkill
 * window, which owns the selection and the equipped skills. Skill cards also listen for unlock and
 * upgrade events and redraw themselves when their own skill is meant.
 */
#include "shop/skills/SkillCells.h"

#include "data/Music.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"
#include "shop/skills/SkillProgress.h"
#include "shop/skills/UISkill.h"
#include "shop/skills/UISkillWindow.h"

namespace Kestova {
namespace {

constexpr float SlotFadeOutSeconds = 0.1f;
constexpr float SlotFadeInSeconds = 0.5f;

}  // namespace

void UISkillItem::OnCreate() {
    // Data is read at the time of the tap, so a reused cell opens the skill that it shows now.
    iconBT->onClick.Add(this, [this] { uISkill->window->OpenWindow(*Data); });
    EventManager::RegisterEvent(EventKey::UISkil_OnUpgrading,
                                {this, [this](const EventMessageArgs& event) { Celebrate(event, Music::Upgrade); }});
    EventManager::RegisterEvent(EventKey::UISkil_OnUnlock,
                                {this, [this](const EventMessageArgs& event) { Celebrate(event, Music::Unlock); }});
}

void UISkillItem::OnRenderer(UISkill& window, const XmlConfig::GameSkill& skill) {
    uISkill = window;
    // Points at the caller's row without copying it, so the row must outlive the cell's use of it.
    Data = &skill;
    // The tutorial points at a skill by this name.
    GetNode().SetName(fmt::format("Skill_{}", skill.Kind));
    Draw();
}

void UISkillItem::Celebrate(const EventMessageArgs& event, int sound) {
    // Each card hears each event. One not yet rendered has no Data, which must be tested before
    // its Kind is read.
    if (!Data || event.GetMessage<int>("") != Data->Kind) return;
    Music::PlayEffect(sound);
    Draw();
}

void UISkillItem::Draw() {
    const SkillProgress progress(*Data);
    const bool isOwned = progress.IsOwned();
    const bool isReady = progress.HasEnoughFragments();
    icon->sprite = UISkill::LoadIcon(Data->Kind);
    iconbg->sprite = uISkill->FrameOf(*Data);
    skillName->SetText(UISkill::LoadSkillName(Data->Kind));
    curlevel->SetText(std::to_string(progress.ShownLevel()));
    for (const Ref<Slider>& bar : pro) bar->SetValue(progress.Share());
    slidertxt->SetText(progress.Counter());
    slidertxt->color = Util::StrToColor(isReady ? "#FDFFF8" : "#F6FAFD");
    slidertxt->outlineColor = Util::StrToColor(isReady ? "#198728" : "#2E7689");

    // Exactly one of canUpgrade, noUpgrade and close is shown: owned with enough fragments, owned
    // with too few, or not owned. The level and the counter appear only on owned skills.
    lvGrop->SetActive(isOwned);
    slidertxt->GetNode().SetActive(isOwned);
    canUpgrade->SetActive(isOwned && isReady);
    noUpgrade->SetActive(isOwned && !isReady);
    close->SetActive(!isOwned);
    UIEffect::SetActive(*card, !isOwned);
}

void UISkillRoleItem::OnRenderer(UISkill& window, int roleKind) {
    uISkill = window;
    kind = roleKind;
    icon->sprite = window.spriteAtlas->Find(fmt::format("UIRole-{}", kind));
    Select->SetActive(kind == window.CurRoleKind());
    // A role that fails this test looks inactive but keeps its button, so that OnButton can tell
    // the player why.
    UIEffect::SetActive(icon->GetNode(), !UserData::Instance().GetProbationSkin(kind));
}

void UISkillRoleItem::OnButton() {
    PlayClickAudio();
    if (!UserData::Instance().GetProbationSkin(kind)) return Toast(GrowthText::RoleNotOwned);
    uISkill->SelectRole(kind);
}

void SkillSlots::OnCreate() {
    skillBtn->onClick.Add(this, [this] {
        // A free slot has no skill, so there is nothing to take out; true asks for removal.
        if (skillId) uISkill->EquipSkill(skillId->Kind, true);
    });
}

void SkillSlots::OnRenderer(UISkill& window, const XmlConfig::GameSkill* skill) {
    uISkill = window;
    skillId = skill;
    skillBtn->SetEnabled(skill != nullptr);
    plate->SetEnabled(skill != nullptr);
    if (skill) plate->sprite = window.FrameOf(*skill);
    // A free slot shows a stock picture, so the icon is drawn and faded in both cases.
    skillIcon->sprite = skill ? UISkill::LoadIcon(skill->Kind) : window.uiRoleSkillAtlas->Find("img_0");

    const auto fadeIn = [this] { Tweens::Fade(skillIcon, 1, SlotFadeInSeconds); };
    // A reused cell may still be fading from its last render; without this, two fades would work
    // on one icon.
    Tweens::Kill(skillIcon);
    // The fade in waits for the fade out to end, 0.1 + 0.5 = 0.6 seconds in all.
    Tweens::Fade(skillIcon, 0, SlotFadeOutSeconds).OnComplete({this, fadeIn});
}

}  // namespace Kestova
