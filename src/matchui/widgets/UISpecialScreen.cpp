/*
 * Widens a right-hand panel by 80 while the user's setting reports a notch, and returns it to its
 * first size otherwise.
 */
#include "matchui/widgets/UISpecialScreen.h"

#include "data/profile/UserData.h"
#include "frame/events/EventKey.h"
#include "frame/events/EventManager.h"

namespace {

constexpr float NotchWidth = 80;
constexpr float ResizeSeconds = 0.35f;

}  // namespace

void UISpecialScreen::OnStart() {
    if (!rect) rect = GetNode();
    initSize = rect->SizeDelta();
    OnSpecialScreen();
    // Cleared after the first pass, so later changes are animated.
    isStartSeting = false;
    EventManager::RegisterEvent(EventKey::UISpecialScreenUpdate, {this, &UISpecialScreen::OnSpecialScreen});
}

void UISpecialScreen::OnSpecialScreen() {
    const bool hasNotch = Kestova::UserData::Instance().SpecialScreenState() == 1;
    if (std::exchange(isSpecialState, hasNotch) == hasNotch) return;

    anim.Kill();
    const bool isWidened = hasNotch && direction == Kestova::EDirection::Right;
    // Built from the first size, so that repeated switches do not add up.
    const Vector2 size = initSize + Vector2(isWidened ? NotchWidth : 0, 0);
    if (isStartSeting) {
        rect->SetSizeDelta(size);
    } else {
        anim = Tweens::SizeDelta(rect, size, ResizeSeconds);
    }
}
