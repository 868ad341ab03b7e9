/*
 * Keeps the ultimate button's look in step with `oldState`, and opens and turns the aiming tray.
 * Readiness comes in through `OnMeetSpaceSkill` or `SpaceSkill`, while the tray follows an event
 * or a long press. `InitData` must run first, since it finds the child nodes that the other
 * methods use; `UnregisterEvent` takes back the event that it registers.
 */
#include "matchui/controls/UltimateButton.h"

#include "data/GameConfigMgr.h"
#include "data/GameMainConfig.h"
#include "data/profile/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "frame/events/EventKey.h"
#include "frame/helpers/Util.h"
#include "frame/widgets/UIEventListener.h"

namespace Kestova {
namespace {

constexpr int UltimateLesson = 13;
constexpr float ReadyPopScale = 1.5f;
constexpr float ReadyPopSeconds = 1;
constexpr float UnreadyAlpha = 0.5f;
constexpr float LongPressSeconds = 2;
/// The arrow is drawn pointing left.
constexpr float ArrowAngle = 90;

bool IsYetToBeTaught() {
    return UserData::Instance().isGuide && !UserData::GetGuideIsComplete(UltimateLesson);
}

}  // namespace

void UltimateButton::InitData() {
    Node& button = space->GetNode();
    canUseBG = button.Child(0);
    icon = button.Require<Image>("icon");
    effectRect = button.Child(2);
    effect = button.GetComponentsInChildren<UIEffect>(Inactive::Include);
    // Painted directly, because `SpaceSkill` repaints only on a change and `oldState` starts as
    // false.
    ShowReadiness();
    if (IsYetToBeTaught()) button.Parent()->SetActive(false);

    UIEventListener& tray = UIEventListener::Get(*spaceCenter);
    tray.onPointerClick = tray.onDrag = {this, &UltimateButton::OnSpaceDrag};
    EventManager::RegisterEvent(EventKey::UIGame_SpaceDragTray, {this, &UltimateButton::OnSpaceDragTray});
}

void UltimateButton::UnregisterEvent() {
    EventManager::UnregisterEvent(EventKey::UIGame_SpaceDragTray, {this, &UltimateButton::OnSpaceDragTray});
}

void UltimateButton::OnMeetSpaceSkill(const EventMessageArgs& args) {
    const bool isReady = args.GetMessage<bool>("state");
    if (IsYetToBeTaught() || isReady == oldState) return;
    if (isReady) {
        Node& button = space->GetNode();
        // A pop still under way is dropped and the scale reset, so that the new one starts from 1.
        Tweens::Kill(&button);
        button.SetLocalScale(1);
        Tweens::Scale(button, ReadyPopScale, ReadyPopSeconds)
            .SetEase(GameConfigMgr::GameMainConfig().MeetSkillCurve)
            .SetUnscaled();
    }
    SpaceSkill(isReady);
}

void UltimateButton::SpaceSkill(bool active) {
    if (std::exchange(oldState, active) != active) ShowReadiness();
}

void UltimateButton::ShowReadiness() {
    for (const Ref<UIEffect>& grey : effect) grey->SetEnabled(!oldState);
    const Ref<Node> pulse = space->GetNode().Parent();
    pulse->GetComponent<Animator>()->SetEnabled(oldState);
    // The stopped animator may leave the parent at any size of its pulse.
    if (!oldState) pulse->SetLocalScale(1);
    space->SetInteractable(oldState);
    canUseBG->SetActive(oldState);
    effectRect->SetActive(oldState);
    icon->SetAlpha(oldState ? 1 : UnreadyAlpha);
}

void UltimateButton::OnSpaceDragTray(const EventMessageArgs& args) {
    OnDragTray(args.GetMessage<bool>("state"));
}

void UltimateButton::OnDragTray(bool state) {
    // A repeated state is dropped here, so listeners hear only of changes.
    if (std::exchange(DragTrayState, state) == state) return;
    OnSpaceDragState(state);
    spaceCenter->SetActive(state);
}

void UltimateButton::OnSpacePressClick(int phase) {
    if (phase != UIEventListener::Held) {
        OnDragTray(false);
        SpacePressTime = 0;
        isPress = false;
    } else if (!isPress) {
        SpacePressTime += Time::Delta();
        // With frames of 0.5 seconds the fourth call reaches 2, which is not yet enough, and the
        // fifth opens the tray. From then on `isPress` stops the count until the release.
        isPress = SpacePressTime > LongPressSeconds;
        if (isPress) OnDragTray(true);
    }
}

void UltimateButton::OnSpaceDrag(Node& tray, const PointerEvent& event) {
    OnDragTrayUpdate(Util::VectorAngle(Canvas::LocalToScreen(tray, {}), event.position));
}

// Listeners get only the size of the angle: 30 and -30 both report 30, while the arrow is turned
// to -120 and -60. At 0 it is turned by -90, from left to straight up.
void UltimateButton::OnDragTrayUpdate(float angle) {
    OnSpaceDragUpdate(std::abs(angle));
    spaceCenter->Child(0)->SetLocalRotation({0, 0, -(angle + ArrowAngle)});
}

}  // namespace Kestova
