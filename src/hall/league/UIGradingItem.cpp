/*
 * Fills one cell of the reward list and animates its entry. Cells are reused for other rows, so
 * SetData sets both award types, the grey effect and the tick whichever way they stood before.
 * PlayEntry retypes the text that SetData has written, so it has to come second.
 */
#include "hall/league/UIGradingItem.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "game/view/SkillSprites.h"
#include "hall/MenuMotion.h"
#include "hall/league/UIGradingView.h"

namespace Kestova {
namespace {

constexpr int CompletedText = 4552;
constexpr int RewardText = 4553;
constexpr float WordDelay = 0.25f;
constexpr float WordSeconds = 0.2f;

}  // namespace

void UIGradingItem::OnCreate() {
    animRect = GetNode().Child(0);
    // Read before an entry moves the node, so that PlayEntry aims at the resting place and not at
    // a point in mid-slide.
    initAnimRect = animRect->AnchoredPosition();
}

void UIGradingItem::SetData(const XmlConfig::GradingAward& reward) {
    const bool isPaid = reward.GetState == UIGradingView::Paid;
    UIGrading->UpdataGradingData(UserData::Instance().GetLocalGameData(reward.targetLevel));
    skillType->SetActive(reward.awardType == UIGradingView::SkillAward);
    goldType->SetActive(reward.awardType == UIGradingView::GoldAward);
    // The award's value is a skill's kind in such a row, and an amount in a gold row.
    if (skillType->IsActiveSelf()) ShowSkill(reward.awardValue);
    goldText->SetText(std::to_string(reward.awardValue));

    for (const Ref<UIEffect>& grey : GetNode().GetComponentsInChildren<UIEffect>()) grey->SetEnabled(isPaid);
    tick->SetActive(isPaid);
    // The cell may still be typing for the row that it showed before.
    Tweens::Kill(centerText);
    centerText->SetText(Util::LoadLibrary(isPaid ? CompletedText : RewardText));
}

void UIGradingItem::ShowSkill(int kind) const {
    const XmlConfig::SkillsUpgrading& skills = *GameConfigMgr::SkillsUpgrading;
    const XmlConfig::SkillsUpgradingData* firstLevel = skills.FindLevel(kind, 0);
    skillText->SetText(firstLevel ? firstLevel->name.Localised() : "error!");
    if (!skills.GameSkillDic.Contains(kind)) return;
    skillIcon->sprite = SkillSprites::LoadIcon(kind);
    // The background is found by position: it must stay the first child of the icon's parent.
    skillIcon->GetNode().Parent()->Child(0)->GetComponent<Image>()->sprite = SkillSprites::LoadIconBG(kind);
}

void UIGradingItem::PlayEntry(int index) const {
    // With a delay of 0.04, row 5 slides after 0.2 seconds and starts typing after 0.45.
    const float wait = delay * static_cast<float>(index);
    SlideIn(animRect, initAnimRect, animRect->Size().x).SetDelay(wait);
    TypeOut(centerText, centerText->GetText(), WordSeconds).SetDelay(wait + WordDelay);
}

}  // namespace Kestova
