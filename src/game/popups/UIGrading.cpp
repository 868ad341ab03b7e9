/*
 * Draws the grading badge and animates what a match has changed. UpdataGradingData stores the
 * shown grading and its table row, and the star row and the end star are found from these two.
 * PlayChangeAnim compares two levels: a new tier fades the icon over and ends in FinishTierChange,
 * while a change within a tier lights or darkens a single star. The top tier has no stars to
 * animate, just a counter.
 */
#include "game/popups/UIGrading.h"

#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "engine/ui/Layout.h"
#include "frame/helpers/Util.h"

namespace Kestova {
namespace {

constexpr float IconFadeSeconds = 0.5f;
constexpr float addStarDelay = 2.2f;
constexpr float LoseStarDelay = 1;
constexpr float StarPopSeconds = 0.25f;
constexpr float NewStarScale = 3;

bool IsTop(const XmlConfig::GradingData& grading) {
    return grading.Level_Name == "challenger";
}

void PopFrom(const Ref<Node>& star, float scale) {
    star->SetLocalScale(scale);
    Tweens::Scale(star, 1.0f, StarPopSeconds);
}

}  // namespace

Asset<Sprite> UIGrading::LoadIcon(const std::string& name) {
    return Util::LoadUIAtlas(fmt::format(GameDefine::UISpriteAtlas, "Grading"), name);
}

void UIGrading::OnCreate() {
    if (GradingImage) GradingImage->blocksPointer = raycastTarget;
    if (!isARow) return;
    for (const Ref<Node>& row : {starFiveParent, starThreeParent}) row->GetComponent<RowLayout>()->SetEnabled(true);
}

void UIGrading::UpdataGradingData(const GradingData& newData, bool isUpdateIcon, bool isUpdateExplain,
                                  bool setStarActive) {
    // The table's row tells how many stars the tier has in full, whereas newData.StarsCount is how
    // many of them are lit.
    const GradingData* tier =
        FirstRow(GameConfigMgr::GameData->LevelDataList, &GradingData::Level_Name, newData.Level_Name);
    if (!tier) Fail("there is no tier {}", newData.Level_Name);
    // Both are stored before the updates below, because UpdateGradingStar chooses its row by
    // curMaxGradingData.
    curGradingData = newData;
    curMaxGradingData = *tier;
    if (isUpdateIcon) UpdateGradingIcon(newData);
    if (isUpdateExplain) UpdateGradingExplain(newData);
    if (setStarActive) UpdateGradingStar(newData);
}

void UIGrading::UpdateGradingIcon(const GradingData& newData, Action over, bool fadeAnim) {
    const Asset<Sprite> icon = LoadIcon(newData.Level_Name);
    if (icon == GradingImage->sprite) return;
    if (!fadeAnim) {
        GradingImage->SetAlpha(1);
        GradingImage->sprite = icon;
        return over();
    }
    // The sprite is swapped while the image is invisible, halfway through, so `over` comes about
    // one second after the start.
    const auto fadeIn = [this, icon, over] {
        GradingImage->sprite = icon;
        Tweens::Fade(GradingImage, 1, IconFadeSeconds).OnComplete(over);
    };
    Tweens::Fade(GradingImage, 0, IconFadeSeconds).OnComplete({this, fadeIn});
}

void UIGrading::UpdateGradingExplain(const GradingData& newData) const {
    if (!GradingExplain) return;
    const std::string name = newData.showName.Localised();
    GradingExplain->SetText(IsTop(newData) ? name : name + "  " + Util::IntToRoman(newData.GradingCount));
}

void UIGrading::UpdateGradingStar(const GradingData& newData, bool scaleAnim) {
    Infinite->SetActive(IsTop(newData));
    starFiveParent->SetActive(!IsTop(newData) && curMaxGradingData.StarsCount == 5);
    starThreeParent->SetActive(!IsTop(newData) && curMaxGradingData.StarsCount == 3);
    if (IsTop(newData)) return InfiniteNum->SetText(fmt::format("X{}", newData.StarsCount));

    for (const Ref<Node>& star : StarRow().Children()) {
        // Sibling indexes start at 0, so a StarsCount of 2 lights the stars 0 and 1.
        const bool isLit = star->SiblingIndex() < newData.StarsCount;
        star->Require("Lit")->SetActive(isLit);
        star->SetActive(isLit || !isCloseStarBaseMap);
        if (scaleAnim) PopFrom(star, &StarRow() == starFiveParent ? 1.25f : 1.5f);
    }
}

void UIGrading::PlayChangeAnim(const GradingData& cur, const GradingData& old, int curLevel, int oldLevel) {
    if (curLevel == -1) curLevel = UserData::GrtGradingLevel(cur);
    if (oldLevel == -1) oldLevel = UserData::GrtGradingLevel(old);
    if (curLevel == oldLevel) return;
    const bool isWin = oldLevel < curLevel;
    if (isWin) Music::PlayEffect(Music::StarGained);

    // The old tier's stars are hidden during the fade, and FinishTierChange brings up the right
    // row. The callback holds its own copy of `cur`, since the caller's may be gone by then.
    if (old.Level_Name != cur.Level_Name) {
        starFiveParent->SetActive(false);
        starThreeParent->SetActive(false);
        UpdateGradingIcon(
            cur, {this, [this, cur, isWin, wasTop = IsTop(old)] { FinishTierChange(cur, isWin, wasTop); }}, true);
        return;
    }
    // A gained star must already be lit for AddGradingAnim to hide it and pop it in. A lost one
    // must still be lit to go out: from 3 stars to 2, the old 3 are shown and the third goes dark
    // after a second. The top tier goes straight to its new count.
    UpdataGradingData(isWin || IsTop(cur) ? cur : old);
    if (!IsTop(cur)) Run(isWin ? AddGradingAnim() : MinGradingAnim());
}

void UIGrading::FinishTierChange(const GradingData& cur, bool isWin, bool wasTop) {
    // The icon was already replaced by the fade, so just the text and the stars are updated.
    UpdataGradingData(cur, false);
    if (isWin && !IsTop(cur)) Run(AddGradingAnim());
    // The star that was lost went with the old tier, so none of these goes dark.
    if (!isWin && !wasTop) Music::PlayEffect(Music::StarLost);
}

// Expects the new grading to be shown already. The last lit star is hidden, and after 2.2 seconds
// it returns at three times its size and shrinks to normal.
Routine UIGrading::AddGradingAnim() {
    const Ref<Node> star = GetEndStar();
    star->SetActive(false);
    co_await Seconds(addStarDelay);
    star->SetActive(true);
    PopFrom(star, NewStarScale);
}

Routine UIGrading::MinGradingAnim() {
    Music::PlayEffect(Music::StarLost);
    co_await Seconds(LoseStarDelay);
    GetEndStar()->SetActive(false);
}

Node& UIGrading::StarRow() const {
    // Any full count other than 3 falls to the row of five.
    return curMaxGradingData.StarsCount == 3 ? *starThreeParent : *starFiveParent;
}

Ref<Node> UIGrading::GetEndStar() const {
    // With 4 stars this is child 3; with 0 the clamp gives the first child instead of index -1.
    return StarRow().Child(Clamp(curGradingData.StarsCount - 1, 0, StarRow().ChildCount() - 1))->Require("Lit");
}

}  // namespace Kestova
