#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

/// An advert for the game itself, as a full screen or a banner. It can be closed at any time; a reward has to be
/// waited for.
class UIHouseAdvert final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("close", close);
        field("panel", panel);
        field("waiting", waiting);
        field("ring", ring);
        field("secondsLeft", secondsLeft);
        field("collect", collect);
        field("seconds", seconds);
    }

    /// Starts the countdown.
    void OfferReward(Action onEarned) { Run(CountDown(std::move(onEarned))); }
    /// Puts a banner at the screen's upper or lower edge.
    void Dock(bool atTop, float margin) const;

    /// With whether the countdown had run out.
    Callback<bool> onEnd;

private:
    void OnCreate() override;
    void OnClose() override;

    Routine CountDown(Action onEarned);

    Ref<Button> close;
    Ref<Node> panel;
    Ref<Node> waiting;
    Ref<Image> ring;
    Ref<Text> secondsLeft;
    Ref<Button> collect;
    float seconds = 5;
    bool wasWatched = false;
};
