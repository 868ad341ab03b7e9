/*
 * Shows a ring over a chair and empties it with a linear tween from 1 to 0. It hides when the
 * rally ends, or on the first tween step that finds the ball served.
 */
#include "game/view/UIWite.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/view/OverPlayer.h"

namespace Kestova {
namespace {

constexpr float RingHeight = 3;

}  // namespace

void UIWite::Show(EPlayerChair chair, float time) {
    ShowOverPlayer("UIExpression/UIWite", chair, RingHeight, time)->GetComponent<UIWite>()->CountDown(time);
}

// A networked rally can be called off before its serve.
void UIWite::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &UIWite::Hide});
}

void UIWite::CountDown(float seconds) {
    anim.Kill();
    anim = Tweens::Value(this, 1, 0, seconds, {this, &UIWite::ShowTimeLeft}).SetEase(Ease::Linear);
}

void UIWite::ShowTimeLeft(float share) {
    timeImg->SetFill(share);
    if (GameMgr::Instance().LiveMatch().IsServeBall) Hide();
}

void UIWite::OnDisable() {
    // The tween goes first, so that it cannot overwrite the refill. A ring hidden at 0.4 is full
    // again for its next show.
    anim.Kill();
    if (timeImg) timeImg->SetFill(1);
}

}  // namespace Kestova
