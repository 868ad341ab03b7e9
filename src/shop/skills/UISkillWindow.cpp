/*
 * Shows one skill in detail and lets the player equip, remove, upgrade or convert it. Init hooks
 * up the buttons, OpenWindow sets the item that everything else reads, and SetData draws it from a
 * fresh SkillProgress. Equipping goes through the owning UISkill, while upgrades go to UserData.
 * Unlock and upgrade events lead back to UpdateData, so an open window follows the profile.
 */
#include "shop/skills/UISkillWindow.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/widgets/UIEffect.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"
#include "shop/skills/SkillProgress.h"

namespace Kestova {
namespace {

bool CanPay(int gold) {
    return Profile().playerGold.Value() >= gold;
}

}  // namespace

// Call it once and before OpenWindow: a second call would add the handlers again, and drawing
// needs uISkill.
void UISkill::Window::Init(UISkill& owner) {
    uISkill = owner;
    for (const Ref<Button>& button : {mask, closeBtn}) button->onClick.Add(this, [this] { Close(false); });
    for (const Ref<Toggle>& toggle : {curToggle, nextToggle}) toggle->onChange.Add(this, &Window::OnToggle);
    use->onClick.Add(this, &Window::OnUse);
    upgrade->onClick.Add(this, &Window::OnUpgrade);
}

void UISkill::Window::OpenWindow(const XmlConfig::GameSkill& skill) {
    item = &skill;
    GetNode().SetActive(true);
    curToggle->SetOn(true);
    // The toggle may still be on from the last skill, so the text is written outright and not left
    // to a change event.
    OnToggle();
    SetData();
    PlayScaleAnim(panel);
    PlayClickAudio();
}

void UISkill::Window::UpdateData() {
    // A hidden window can skip this, since OpenWindow draws everything anew.
    if (GetNode().IsActiveSelf()) SetData();
}

void UISkill::Window::SetData() {
    const SkillProgress progress(*item);
    // Each redraw hides the effect, so OnUpgrade has to switch it on last.
    upgradeEffect->SetActive(false);
    icon->sprite = LoadIcon(item->Kind);
    frame->sprite = uISkill->FrameOf(*item);
    skillName->SetText(LoadSkillName(item->Kind));
    condition->SetText(Util::LoadLibrary(item->unlockExplain));
    levle->SetText(std::to_string(progress.ShownLevel()));
    pro->SetValue(progress.Share());
    sliderTxt->SetText(progress.Counter());
    DrawUseButton(progress);
    DrawUpgradeButton(progress);
}

void UISkill::Window::DrawUseButton(const SkillProgress& progress) {
    using namespace GrowthText;
    UIEffect::SetActive(use->GetNode(), !progress.IsOwned());
    const int label = progress.IsOwned() ? Equip : NotOwned;
    // Being equipped takes precedence over the label chosen above.
    use->GetNode().GetComponentInChildren<Text>()->SetText(Phrase(IsEquipped() ? Unequip : label));
}

void UISkill::Window::DrawUpgradeButton(const SkillProgress& progress) {
    using namespace GrowthText;
    // One fragment is enough to enable the button, so a tap with too few can still tell what is
    // missing.
    upgrade->SetInteractable(progress.fragments > 0);
    UIEffect::SetActive(upgrade->GetNode(),
                        !progress.isTop && !(progress.HasEnoughFragments() && CanPay(progress.price)));
    leftBtnUpTxt->SetText(progress.isTop ? Phrase(FragmentsHeld, progress.fragments) : Phrase(Upgrade));
    leftBtnDownTxt->GetNode().SetActive(progress.isTop);
    // At the top level this is what the leftover fragments bring: 12 at a conversion price of 10
    // show 120. Below it, it is the price of the upgrade.
    gold->SetText(std::to_string(progress.isTop ? progress.fragments * item->conversionPrice : progress.price));
}

void UISkill::Window::ShowText(bool isCur) {
    // At level 2 the current text comes from row 2 and the next from row 3. A level without a row
    // leaves the text untouched.
    const int level = UserData::Instance().GetSkillLevel(item->Kind) + (isCur ? 0 : 1);
    if (const XmlConfig::SkillsUpgradingData* row = GameConfigMgr::SkillsUpgrading->FindLevel(item->Kind, level)) {
        nextText->SetText(Util::ConfigToColorStr(Util::LoadLibrary(row->explain)));
    }
}

bool UISkill::Window::IsEquipped() const {
    // Asks for the selected role only; another role's slots do not count.
    return Profile().skillSlotsData.IsUseSkill(uISkill->CurRoleKind(), item->Kind);
}

void UISkill::Window::OnUse() {
    if (!SkillProgress(*item).IsOwned()) return Toast(GrowthText::SkillNotOwned, 3);
    // The present state picks the direction, so the same button equips and removes.
    uISkill->EquipSkill(item->Kind, IsEquipped());
    Close(true);
}

void UISkill::Window::OnUpgrade() {
    const SkillProgress progress(*item);
    UserData& user = UserData::Instance();
    if (progress.isTop) {
        // Converts all fragments at once. The price is passed as negative, so 12 fragments at 10
        // give -120.
        return user.UpGradeSkill(item->Kind, progress.fragments, -item->conversionPrice * progress.fragments, true);
    }
    // Checked before the gold, so a player short of both is told about fragments.
    if (!progress.HasEnoughFragments()) return Toast(GrowthText::FragmentsShort, 1);
    if (!CanPay(progress.price)) return Toast(GrowthText::GoldShort, 1);

    user.UpGradeSkill(item->Kind, progress.needed, progress.price, false);
    // The level has changed, so the explanation must be looked up again.
    OnToggle();
    upgradeEffect->SetActive(true);
}

void UISkill::Window::Close(bool isAuto) {
    // Only a close by the player's own tap clicks here; OnUse has the window close by itself.
    if (!isAuto) PlayClickAudio();
    GetNode().SetActive(false);
}

}  // namespace Kestova
