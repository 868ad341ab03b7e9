/*
 * Puts one tutorial step on screen and takes it off again. HightShowUI clears the step before,
 * then reads from the row whether to use the mask, the lifted target, the hand, the text and which
 * way of ending; the delayed parts run as routines on real time. OnLateFrame keeps the hand, and a
 * bubble without a place of its own, at the target. Taps on the mask, the target's button or the
 * next-step button, and a hint's timeout, all meet in Advance, which clears the step and then
 * reports its row to UIGuideMgr.
 */
#include "matchui/tutorial/UIGuideView.h"

#include "data/Music.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "matchui/tutorial/UIGuideMgr.h"

namespace {

using Kestova::EGuideType;

/// Just over the overlay's own layer.
constexpr int LiftedOrder = 310;

// In seconds.
constexpr float ShowDelay = 0.05f;
// Counted from the start of the step, as ShowDelay is: text that appears at 0.05 has 5 seconds
// before the hint ends.
constexpr float HintSeconds = 5.05f;
constexpr float MaskDeafSeconds = 1.5f;
constexpr float HandFadeDelay = 0.1f, HandFadeSeconds = 0.5f;
constexpr float BubbleFadeSeconds = 0.25f;
constexpr float NextStepDelay = 1, NextStepFadeSeconds = 1;
constexpr Shake BubbleWobble{.seconds = 0.35f, .strength = 0.75f};

/// Shows that child alone, and clear, ready to fade in.
Ref<CanvasGroup> ChooseVariant(const Node& root, int index) {
    for (const Ref<Node>& variant : root.Children()) variant->SetActive(variant->SiblingIndex() == index);
    Ref<CanvasGroup> chosen = root.Child(index)->GetOrAddComponent<CanvasGroup>();
    // A fade left over from an earlier step would go on changing the alpha that is set here.
    Tweens::Kill(chosen);
    chosen->alpha = 0;
    return chosen;
}

}  // namespace

void UIGuideView::OnCreate() {
    maskButton->onClick.Add(this, &UIGuideView::OnMaskButton);
    nextStepButton->onClick.Add(this, &UIGuideView::OnNextStep);
}

void UIGuideView::HightShowUI(const Ref<Node>& target, const GuideDataItem& row) {
    if (!mask) return;
    // Has to come before any set-up: it stops the routines, unhooks the old button and takes the
    // loans back, and would undo whatever the new step had already started.
    Clear();
    targeUItHight = target;
    curGuideDataItem = &row;
    const EGuideType type = row.GuideType();
    const bool isHint = type == EGuideType::hint || type == EGuideType::hintClick;

    mask->SetActive(row.mask != 0);
    maskButton->SetInteractable(isHint || type == EGuideType::nextStep);
    // A step shown at 100 s ignores taps on the mask until 101.5, so a tap meant for the screen
    // before does not skip it.
    maskCDTime = Time::RealNow() + MaskDeafSeconds;
    if (target) {
        // Fills `button`, which SetUITartgetHight and ShowHand both read, so it goes first.
        if (type == EGuideType::hintClick || row.isShowHand()) ButtonAddListener();
        if (row.mask != 0) SetUITartgetHight();
        if (row.isShowHand()) Run(ShowHand());
    }
    if (row.isShowText()) Run(ShowText());
    if (isHint) Run(EndByItself());
    if (type == EGuideType::nextStep) Run(ShowNextStep());
    if (type == EGuideType::constraint && row.mask != 0 && row.isAddClick == 1) Run(OfferWayOut());
}

void UIGuideView::ExitCurGudie() {
    EventManager::PostEvent(EventKey::Game_Guide_ExitCurCallBack);
    Clear();
}

void UIGuideView::Clear() {
    StopRoutines();
    CloseText();
    SetHandPos(nullptr, false);
    mask->SetActive(false);
    nextStep->GetNode().SetActive(false);
    ButtonRemoveListener();
    CancelUITartgetHight();
}

void UIGuideView::SetUITartgetHight() {
    const Ref<Canvas> lift = targeUItHight->AddComponent<Canvas>();
    lift->sortOrder = LiftedOrder;
    loans.push_back(lift);
    // What is only being explained must not open a window under the mask.
    if (curGuideDataItem->GuideType() == EGuideType::nextStep && !button) {
        const Ref<CanvasGroup> untouchable = targeUItHight->AddComponent<CanvasGroup>();
        untouchable->blocksPointer = false;
        loans.push_back(untouchable);
    }
}

void UIGuideView::CancelUITartgetHight() {
    // The list is emptied before the components go, so a second Clear finds nothing to destroy. A
    // loan may already have gone together with its node, hence the check.
    for (const Ref<Component>& loan : std::exchange(loans, {})) {
        if (loan) loan->DestroyComponentNow();
    }
}

void UIGuideView::ButtonAddListener() {
    if (curGuideDataItem->isAddClick != 1) return;
    button = targeUItHight->GetComponent<Button>();
    // The target's own button wins. Only without one is the row's named descendant searched, and
    // "None" stands for no name. If neither gives a button, `button` stays null and no tap on the
    // target ends the step.
    if (!button && curGuideDataItem->buttonName != "None") {
        const Ref<Node> child = targeUItHight->FindBelow(curGuideDataItem->buttonName);
        if (child) button = child->GetComponent<Button>();
    }
    if (!button) return;
    button->onClick.Add(this, &UIGuideView::BottonOnClick);

    // One key leads through the whole tutorial.
    const Ref<KeyBinding> key = button->GetNode().AddComponent<KeyBinding>();
    key->keys = {"Return"};
    loans.push_back(key);
}

void UIGuideView::ButtonRemoveListener() {
    if (const Ref<Button> hooked = std::exchange(button, nullptr)) {
        hooked->onClick.Remove(this, &UIGuideView::BottonOnClick);
    }
}

Routine UIGuideView::ShowHand() {
    co_await RealSeconds(ShowDelay);
    // Points at the button rather than the whole target when ButtonAddListener found one, which
    // may be a node further down.
    SetHandPos(button ? Ref<Node>(button->GetNode()) : targeUItHight, true);
    const Ref<CanvasGroup> hand = ChooseVariant(*handRect, curGuideDataItem->GetHandType());
    Tweens::Fade(hand, 1, HandFadeSeconds).SetDelay(HandFadeDelay).SetUnscaled();
}

// Only chooses what to follow; OnLateFrame does the placing. A null target leaves the hand where
// it is.
void UIGuideView::SetHandPos(const Ref<Node>& target, bool show) {
    pointedAt = target;
    handRect->SetActive(show);
    handPartic->SetActive(show);
}

Routine UIGuideView::ShowText() {
    co_await RealSeconds(ShowDelay);
    textRect->SetActive(true);
    textRect->SetAnchoredPosition(curGuideDataItem->TextPos);
    const Ref<CanvasGroup> bubble = ChooseVariant(*textRect, curGuideDataItem->GetTextType());
    const Ref<Text> words = bubble->GetNode().GetComponentInChildren<Text>();
    words->SetText(Util::ConfigToColorStr(Util::LoadLibrary(curGuideDataItem->message)));

    // The words come with the bubble, which is never seen empty.
    Tweens::Fade(bubble, 1, BubbleFadeSeconds).SetUnscaled();
    Tweens::Kill(textRect);
    // The killed wobble may have stopped at any scale, so the new one starts again from 1.
    textRect->SetLocalScale(1);
    Tweens::ShakeScale(textRect, BubbleWobble).From().SetUnscaled();
    Kestova::Music::PlayEffect(Kestova::Music::Bubble);
}

// A target may still be sliding into its place, and the screen may change its size.
void UIGuideView::OnLateFrame() {
    if (pointedAt) {
        handRect->SetAnchoredPosition(GetGuidePos(*handRect, *pointedAt, false));
        handPartic->SetAnchoredPosition(handRect->AnchoredPosition());
    }
    // A TextPos of (0, 0) means that the bubble has no place of its own and follows the target.
    // Any other value stays as ShowText set it.
    if (textRect->IsActive() && targeUItHight && Vector2(curGuideDataItem->TextPos) == Vector2()) {
        textRect->SetAnchoredPosition(GetGuidePos(*textRect, *targeUItHight, false));
    }
}

// The target's origin is its pivot, so only the difference between the two pivots, times the
// target's size, is added. For a target of 200 by 100 with pivot (0.5, 0.5) and an element with
// pivot (0.5, 0), that is (0, -50): the element's pivot lies on the edge where the target's y
// share is 0.
Vector2 UIGuideView::GetGuidePos(Node& element, const Node& target, bool isCenter) const {
    if (isCenter) element.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    const Vector2 pivot = Canvas::ScreenToLocal(GetNode(), Canvas::LocalToScreen(target, {}));
    return pivot + target.Size() * (element.Pivot() - target.Pivot());
}

Routine UIGuideView::ShowNextStep() {
    Tweens::Kill(nextStep);
    nextStep->alpha = 0;
    nextStep->GetNode().SetActive(true);
    // The node is active but still transparent, so until the delay is over it must not take a tap.
    nextStepButton->SetInteractable(false);
    co_await RealSeconds(NextStepDelay);
    Tweens::Fade(nextStep, 1, NextStepFadeSeconds).SetUnscaled();
    nextStepButton->SetInteractable(true);
}

// Behind the mask only the step's own button can be reached. Without it the player would be shut in.
Routine UIGuideView::OfferWayOut() {
    // Looks once a second and goes on waiting while the target's button can be used. With no
    // button, the loop ends after 1 second and ShowNextStep waits another, so the way out opens 2
    // seconds into the step.
    do {
        co_await RealSeconds(NextStepDelay);
    } while (button && button->IsActiveAndEnabled() && button->IsInteractable());
    co_await ShowNextStep();
}

Routine UIGuideView::EndByItself() {
    co_await RealSeconds(HintSeconds);
    Advance();
}

void UIGuideView::OnMaskButton() {
    if (Time::RealNow() >= maskCDTime) Advance();
}

void UIGuideView::Advance() {
    // Clears before reporting: if the manager shows the next step within its call, a later Clear
    // would wipe it. The row pointer survives Clear, so it can still be passed on.
    ExitCurGudie();
    UIGuideMgr::Instance().OnOverGroupGuide(*curGuideDataItem);
}
