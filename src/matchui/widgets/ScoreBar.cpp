/*
 * Drives the score strip of a match from values that a derived class supplies through GamesWon,
 * Stamina and Tooltip. InitData has to run first, since it finds the fill images that
 * UpdatePlayerPower colours each frame. SetColor only sets a target colour, and the frame update
 * moves towards it. The pips are laid out by InitDougConfig and then filled by SetDoug, which
 * counts only the slots that the layout left active.
 */
#include "matchui/widgets/ScoreBar.h"

#include "data/GameConfigMgr.h"
#include "data/tables/SkillTables.h"
#include "frame/helpers/Util.h"
#include "matchui/widgets/Pop.h"
#include "matchui/widgets/UIGameSkillExplain.h"

namespace Kestova {
namespace {

constexpr float SlideDistance = 141;
constexpr float ScorePopScale = 1.5f;
constexpr float FullStamina = 100;
constexpr int FreshBand = 2;
constexpr float PipFillSeconds = 0.25f;
// Shares of the gap that are closed each frame.
constexpr float ColorPace = 0.2f;
constexpr float TrailPace = 0.05f;

// The bar jumps to the new share and the trail creeps after it. When the share drops from 1 to
// 0.6, the trail goes to 0.98, then 0.961, and so on.
void ShowStamina(Slider& bar, Slider& trail, float share) {
    bar.SetValue(share);
    trail.SetValue(Lerp(trail.Value(), share, TrailPace));
}

}  // namespace

void ScoreBar::InitData() {
    PlayDownMoveAnim();
    // The list needs at least three colours, or at() throws here.
    leftTargetColor = rightTargetColor = colorPowerList.at(FreshBand);
    LeftPlayerPowerImage = LeftPlayerPower->fill->GetComponent<Image>();
    RightPlayerPowerImage = RightPlayerPower->fill->GetComponent<Image>();
    UpdateScore(0, 0);
    // The text is read at the tap, not now, so ShowUltimate may fill it in later.
    leftSkillIcon->onClick.Add(this, [this] { Explain(*leftSkillIcon, leftSkillExplain); });
    rightSkillIcon->onClick.Add(this, [this] { Explain(*rightSkillIcon, rightSkillExplain); });
}

void ScoreBar::PlayDownMoveAnim() {
    rectTransform->SetAnchoredPosition3D({0, SlideDistance, 0});
    Tweens::MoveAnchored(rectTransform, {0, 0}, downMoveTime).SetEase(downMoveCurve);
}

// Only the points are passed in. The games are read from GamesWon, so that count has to be up to
// date before the call.
void ScoreBar::UpdateScore(int left, int right) {
    const Sides<int> games = GamesWon();
    SetText(*leftScore, games.left);
    SetText(*rightScore, games.right);
    SetText(*leftMinScore, left);
    SetText(*rightMinScore, right);
}

void ScoreBar::SetText(Text& text, int value) {
    const std::string number = std::to_string(value);
    // Without this check each update would make unchanged numbers pop as well.
    if (text.GetText() == number) return;
    text.SetText(number);
    Pop(text.GetNode(), ScorePopScale);
}

void ScoreBar::UpdatePlayerPower() {
    LeftPlayerPowerImage->color = Lerp(LeftPlayerPowerImage->color, leftTargetColor, ColorPace);
    RightPlayerPowerImage->color = Lerp(RightPlayerPowerImage->color, rightTargetColor, ColorPace);

    const std::optional<Sides<float>> stamina = Stamina();
    // The colours above still blend while a player is missing, but the bars keep their last
    // values.
    if (!stamina) return;
    LeftFillAmount = stamina->left / FullStamina;
    RightFillAmount = stamina->right / FullStamina;
    ShowStamina(*LeftPlayerPower, *LeftPlayerPower_White, LeftFillAmount);
    ShowStamina(*RightPlayerPower, *RightPlayerPower_White, RightFillAmount);
}

// Sets the trails directly too, as they would otherwise creep up to full from where the last game
// left them.
void ScoreBar::GameStart() {
    for (const Ref<Slider>& bar : {LeftPlayerPower, RightPlayerPower, LeftPlayerPower_White, RightPlayerPower_White}) {
        bar->SetValue(1);
    }
}

void ScoreBar::SetColor(EPlayerChair chair, int index) {
    if (chair == EPlayerChair::Left) leftTargetColor = colorPowerList.at(index);
    if (chair == EPlayerChair::Right) rightTargetColor = colorPowerList.at(index);
}

std::vector<Ref<Node>> ScoreBar::SlotsOf(EPlayerChair chair) const {
    if (chair == EPlayerChair::None) return {};
    return chair == EPlayerChair::Left ? leftDougs : rightDougs;
}

// Shows the first count - 1 slots and the last one. Of five slots, a count of 3 shows 0, 1 and 4,
// and a count of 1 shows only 4. A count below 1 or above the number of slots hides the whole row.
void ScoreBar::InitDougConfig(EPlayerChair chair, int count) {
    const std::vector<Ref<Node>> slots = SlotsOf(chair);
    const int slotCount = static_cast<int>(slots.size());
    const bool fits = count >= 1 && count <= slotCount;
    for (int slot = 0; slot < slotCount; ++slot) {
        // The last slot always ends the row.
        slots[slot]->SetActive(fits && (slot < count - 1 || slot == slotCount - 1));
        slots[slot]->Child(0)->SetActive(false);
    }
}

void ScoreBar::SetDoug(EPlayerChair chair, int count) {
    int pip = 0;
    for (const Ref<Node>& slot : SlotsOf(chair)) {
        if (!slot->IsActiveSelf()) continue;
        const Ref<Node> mark = slot->Child(0);
        // `pip` counts shown slots, not positions: with 0, 1 and 4 shown, the third pip is slot 4.
        // A count above the shown pips fills them all.
        const bool isFilled = pip++ < count;
        // Only a mark that was off runs its fill, so repeating a count does not replay it.
        if (isFilled && !mark->IsActiveSelf()) {
            const Ref<Image> image = mark->GetComponent<Image>();
            image->SetFill(0);
            Tweens::Fill(image, 1, PipFillSeconds).SetUnscaled();
        }
        mark->SetActive(isFilled);
    }
}

void ScoreBar::ShowUltimate(EPlayerChair chair, int roleKind, Asset<Sprite> icon) {
    if (chair == EPlayerChair::None) return;
    const bool isLeft = chair == EPlayerChair::Left;
    (isLeft ? leftSkillIcon : rightSkillIcon)->GetNode().GetComponent<Image>()->sprite = std::move(icon);
    // For a kind that is not in the table, the icon changes but the explanation stays as it was.
    if (const auto* skill = GameConfigMgr::SkillsUpgrading->GameSkillDic.Find(roleKind)) {
        (isLeft ? leftSkillExplain : rightSkillExplain) =
            Util::ConfigToColorStr(Util::LoadLibrary((*skill)->unlockExplain));
    }
}

void ScoreBar::Explain(const Button& icon, const std::string& text) const {
    Tooltip()->ShowSkillExplain(icon.GetNode(), text);
}

}  // namespace Kestova
