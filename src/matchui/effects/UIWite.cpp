/*
 * Shows a ring over a player that drains from full to empty while a serve is awaited. Enabling
 * starts the tween and disabling kills it and refills the ring, so each showing starts full.
 */
#include "matchui/effects/UIWite.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "matchui/effects/OverPlayer.h"

namespace Kestova {
namespace {

constexpr float RingHeight = 3;
constexpr float CountdownSeconds = 10;

}  // namespace

void UIWite::Show(EPlayerChair chair, float time) {
    ShowOverPlayer("UIExpression/UIWite", chair, RingHeight, time);
}

// A networked rally can be called off before its serve.
void UIWite::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &UIWite::Hide});
}

void UIWite::OnEnable() {
    // Linear easing keeps the ring true to the clock: after 4 of the 10 seconds the share is 0.6.
    anim = Tweens::Value(this, 1, 0, CountdownSeconds, {this, &UIWite::ShowTimeLeft}).SetEase(Ease::Linear);
}

void UIWite::ShowTimeLeft(float share) {
    timeImg->SetFill(share);
    // The serve is polled from the tween's steps, so it is noticed only while the countdown runs.
    if (GameMgr::Instance().LiveMatch().IsServeBall) Hide();
}

void UIWite::OnDisable() {
    anim.Kill();
    if (timeImg) timeImg->SetFill(1);
}

}  // namespace Kestova
