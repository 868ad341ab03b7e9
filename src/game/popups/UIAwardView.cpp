/*
 * Opens the reward window, fills it, and grants the rewards on confirm. ShowAwardViewData hands
 * the callback and the flags to the new view, then calls SetData, which closes it at once if there
 * are no rewards. Otherwise the cells start at scale zero and PopIn brings them up in turn, while
 * both buttons lead to OnButton.
 */
#include "game/popups/UIAwardView.h"

#include "data/GameAwardData.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "frame/entry/GameMainKestova.h"
#include "game/popups/UIAwardItem.h"

namespace Kestova {
namespace {

constexpr size_t MostCells = 10;
constexpr size_t MostOnSmallPanel = 8;
constexpr float CellSeconds = 0.2f;
constexpr float FadeSeconds = 0.25f;

}  // namespace

void UIAwardView::ShowAwardViewData(std::vector<AwardItem> items, const std::string& title, Action onClose,
                                    bool isMaskColse, bool isAward) {
    MKBasic::UI::UIMgr& windows = *Tonnel::Core::GameMainKestova::Ins->WinMgr;
    if (windows.GetUIByPath(UIPathDefine::UIAwardView)) return;
    const Ref<UIAwardView> view = windows.CreateUIByPath<UIAwardView>(UIPathDefine::UIAwardView);
    view->OnButtonEvent = std::move(onClose);
    view->isAward = isAward;
    view->isMaskColse = isMaskColse;
    view->SetData(std::move(items), title);
}

void UIAwardView::OnCreate() {
    CanvasGroup->alpha = 0;
    Button->onClick.Add(this, &UIAwardView::OnButton);
    bitBtn->onClick.Add(this, &UIAwardView::OnButton);
    // This path bypasses OnButton, so it neither grants anything nor runs the callback.
    mask->onClick.Add(this, [this] {
        if (isMaskColse) Close();
    });
}

void UIAwardView::SetData(std::vector<AwardItem> items, const std::string& title) {
    if (items.empty()) return Close();
    // The full list is kept before the cut below: of 14 rewards 10 are shown, but all 14 are
    // granted.
    itemData = items;
    headLineText->SetText(title);

    items.resize(std::min(items.size(), MostCells));
    const bool isBig = items.size() > MostOnSmallPanel;
    bigBg->SetActive(isBig);
    const std::vector<Ref<UIAwardItem>> cells = GameAwardData::CreateGoodsItem(items);
    for (const Ref<UIAwardItem>& cell : cells) {
        cell->GetNode().SetParent(awardItemRoot.at(isBig ? 1 : 0));
        cell->GetNode().SetLocalScale(0);
    }
    // The scale depends on the number of children, so this has to follow the SetParent calls
    // above.
    UIAwardItem::MagnifyFew(*awardItemRoot.front());
    Run(PopIn(cells));
    PlayScaleAnim(root);
    PlayFadeAnim(CanvasGroup, FadeSeconds);
}

Routine UIAwardView::PopIn(std::vector<Ref<UIAwardItem>> cells) {
    for (const Ref<UIAwardItem>& cell : cells) {
        // The wait equals the length of the tween, so cells grow one after another, and 10 take
        // about 2 seconds. The shine waits for full size.
        Tweens::Scale(cell->GetNode(), 1.0f, CellSeconds).OnComplete({cell.Get(), &UIAwardItem::PlayerEffect});
        co_await Seconds(CellSeconds);
    }
}

// A closed window lasts to the end of the frame, in which a second click must find nothing left to grant.
void UIAwardView::OnButton() {
    if (std::exchange(isAward, false)) GameAwardData::GetAwards(itemData);
    std::exchange(OnButtonEvent, nullptr)();
    Close();
    Music::PlayEffect(Music::Award);
}

}  // namespace Kestova
