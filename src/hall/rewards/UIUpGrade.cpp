/*
 * Plays the level-up window as a chain of coroutines: the number counts up, the badge and the
 * panel slide in, and the rewards pop in one by one. `CountUp` ends by fetching the unpaid rewards
 * for `SetData`, which closes the window if there are none and otherwise starts `PopInRewards`.
 * Both buttons end in `PayAndClose`, the advert's by way of `doubling`, and `getitems` holds the
 * rewards until then.
 */
#include "hall/rewards/UIUpGrade.h"

#include "data/GameAwardData.h"
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardItem.h"
#include "hall/MenuMotion.h"
#include "hall/Shortcuts.h"

using namespace Kestova;

namespace {

constexpr Vector2 BadgePlace{-290, 0};
constexpr Vector2 PanelPlace{382, 82};
constexpr float SwollenScale = 1.2f;

// In seconds.
constexpr float CountDelay = 0.2f;
constexpr float SwellTime = 0.2f;
constexpr float ShrinkTime = 0.1f;
constexpr float CountTime = 0.5f;
constexpr float SlideTime = 0.3f;
constexpr float CellTime = 0.2f;

}  // namespace

void UIUpGrade::OnCreate() {
    // Starts the panel two screen widths to the right of its laid-out place, from where `CountUp`
    // slides it in.
    right->SetAnchoredPosition(right->AnchoredPosition() + Vector2(2 * ScreenWidth(), 0));
    left->SetLocalPosition({});
    getBtn->GetNode().SetActive(false);
}

void UIUpGrade::OnStart() {
    doubling.Listen({this, &UIUpGrade::OnAdvertPlayed});
    getBtn->onClick.Add(this, [this] {
        PlayClickAudio();
        PayAndClose(1);
    });
    adBtn->onClick.Add(this, [this] {
        doubling.Play();
        PlayClickAudio();
    });
    doubling.Load();

    // A rise from before this run, or before a later match, is known only from the levels that are unpaid.
    const UserData& user = UserData::Instance();
    // With `Upgrade` at {3, 5} the count starts from 3; with two equal entries it starts from
    // `levelAward`.
    const bool isRecorded = user.Upgrade[0] < user.Upgrade[1];
    Run(CountUp(isRecorded ? user.Upgrade[0] : Profile().levelAward.Value(), Profile().level.Value()));
}

Routine UIUpGrade::CountUp(int from, int to) {
    ShowLevel(static_cast<float>(from));
    co_await Seconds(CountDelay);

    const Ref<Node> number = level->GetNode();
    Music::PlayEffect(Music::Upgrade);
    // Swelling and shrinking take 0.3 seconds together, within the 0.5 of the count, so the number
    // has its own size again before the slide.
    Tweens::Scale(number, SwollenScale, SwellTime).OnComplete([number] { Tweens::Scale(number, 1.0f, ShrinkTime); });
    Tweens::Value(level, static_cast<float>(from), static_cast<float>(to), CountTime, {this, &UIUpGrade::ShowLevel})
        .SetEase(Ease::Linear);
    co_await Seconds(CountTime);

    Tweens::MoveAnchored(left, BadgePlace, SlideTime);
    Tweens::MoveAnchored(right, PanelPlace, SlideTime);
    co_await Seconds(SlideTime);
    SetData(GameAwardData::AwardItemCombine(UserData::Instance().UpdateLevleReawrd()));
}

void UIUpGrade::SetData(std::vector<AwardItem> items) {
    if (items.empty()) return Close();
    getitems = std::move(items);
    Run(PopInRewards());
}

Routine UIUpGrade::PopInRewards() {
    const std::vector<Ref<UIAwardItem>> cells = GameAwardData::CreateGoodsItem(getitems);
    for (const Ref<UIAwardItem>& cell : cells) {
        cell->GetNode().SetParent(itemRoot);
        cell->GetNode().SetLocalScale(0);
    }
    UIAwardItem::MagnifyFew(*itemRoot);
    for (const Ref<UIAwardItem>& cell : cells) {
        // Three rewards start at 0, 0.2 and 0.4 seconds, and with an `inTime` of 0.5 the button
        // follows at 0.9.
        if (cell != cells.front()) co_await Seconds(CellTime);
        Tweens::Scale(cell->GetNode(), 1.0f, CellTime).OnComplete({cell.Get(), &UIAwardItem::PlayerEffect});
    }
    co_await Seconds(inTime);
    getBtn->GetNode().SetActive(true);
}

void UIUpGrade::OnAdvertPlayed() {
    PayAndClose(2);
    GameMgr::Report("UpGrade");
}

// The levels count as rewarded only now, so a game that ends with the window open offers them again.
void UIUpGrade::PayAndClose(int times) {
    if (!getitems.empty()) {
        UserData::Instance().UpdateLevleReawrdCallBack();
        Music::PlayEffect(Music::Award);
    }
    // The exchange empties `getitems` before the first payment, so a second call pays nothing and
    // only closes. At `times` 2 a quantity of 50 pays 100, while an item that is no quantity is
    // paid once.
    for (AwardItem item : std::exchange(getitems, {})) {
        if (item.IsQuantity()) item.num *= times;
        GameAwardData::GetAward(item);
    }
    Close();
}
