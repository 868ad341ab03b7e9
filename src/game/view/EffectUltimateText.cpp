/*
 * Slides the captions of two ultimates apart when both are up. SetData enters a caption in the
 * slot of its side and posts an event with its chair, on which a caption of another chair moves
 * aside. OnDisable stops the slide and empties the slot.
 */
#include "game/view/EffectUltimateText.h"

#include "frame/events/EventKey.h"

namespace Kestova {
namespace {

using Chair = EPlayerChair;

constexpr float MoveSeconds = 0.75f;

}  // namespace

void EffectUltimateText::OnCreate() {
    if (!RectTransform) RectTransform = GetNode();
    EventManager::RegisterEvent(EventKey::Game_Effect_EffectUltimateText,
                                {this, &EffectUltimateText::OnEffectUltimateText});
}

void EffectUltimateText::OnDisable() {
    Tweens::Kill(RectTransform);
    if (EPlayerChair == Chair::Left) left = nullptr;
    if (EPlayerChair == Chair::Right) right = nullptr;
}

void EffectUltimateText::SetData(Chair chair) {
    EPlayerChair = chair;
    if (chair != Chair::None) {
        (chair == Chair::Left ? left : right) = this;
        // The newcomer has to move itself here, as it ignores the event below, which carries its
        // own chair. That event moves the caption that was there first.
        if (left && right) MoveAside();
    }
    EventManager::PostEvent(EventKey::Game_Effect_EffectUltimateText, {"chair", chair});
}

// A quarter of the screen's width, in the canvas's units so that it holds at any resolution.
float EffectUltimateText::GetMovePos(Chair chair) const {
    const Ref<Node> layer = GetNode().Parent();
    // On a layer 1280 units wide this is 320, so the left caption goes to -320 and the right one
    // to 320.
    const float quarter = std::floor(layer->Size().x / 4);
    return chair == Chair::Left ? -quarter : quarter;
}

void EffectUltimateText::OnEffectUltimateText(const EventMessageArgs& args) {
    if (!GetNode().IsActiveSelf() || !args.CheckMessage("chair")) return;
    if (args.GetMessage<Chair>("chair") != EPlayerChair) MoveAside();
}

void EffectUltimateText::MoveAside() {
    // Unscaled, so that slow motion does not slow the captions down.
    Tweens::MoveAnchoredX(RectTransform, GetMovePos(EPlayerChair), MoveSeconds).SetUnscaled();
}

}  // namespace Kestova
