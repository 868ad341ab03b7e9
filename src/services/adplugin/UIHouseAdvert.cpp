/*
 * Runs the advert window, whose close reports through `onEnd` whether a reward countdown had
 * finished.
 */
#include "services/adplugin/UIHouseAdvert.h"

void UIHouseAdvert::OnCreate() {
    for (const Ref<Button>& button : {close, collect}) {
        if (button) button->onClick.Add(this, [this] { Close(); });
    }
}

void UIHouseAdvert::OnClose() {
    UIBase::OnClose();
    // `onEnd` is emptied before it is called, so one show reports one end.
    std::exchange(onEnd, nullptr)(wasWatched);
}

void UIHouseAdvert::Dock(bool atTop, float margin) const {
    // Anchors and pivot share the edge, so a margin of 20 becomes y = -20 at the top and 20 at the
    // bottom, both inwards.
    const Vector2 edge(0.5f, atTop ? 1 : 0);
    panel->SetAnchors(edge, edge);
    panel->SetPivot(edge);
    panel->SetAnchoredPosition({0, atTop ? -margin : margin});
}

// Real time, since the game behind it may stand still.
Routine UIHouseAdvert::CountDown(Action onEarned) {
    waiting->SetActive(true);
    for (float left = seconds; left > 0;) {
        ring->SetFill(left / seconds);
        secondsLeft->SetText(fmt::format("{}", std::ceil(left)));
        co_await NextFrame();
        left -= Time::RealDelta();
    }
    // Set before `onEarned` runs, so a close from there on counts as watched.
    wasWatched = true;
    waiting->SetActive(false);
    collect->GetNode().SetActive(true);
    PlayScaleAnim(collect->GetNode());
    onEarned();
}
