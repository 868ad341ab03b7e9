#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "frame/events/EventManager.h"
#include "frame/widgets/UIEffect.h"

namespace Kestova {

/// Shows whether the own ultimate is charged, and carries the tray on which one is aimed. Each kind of match derives
/// its own, which fires it. The template must show it not ready.
class UltimateButton : public Object {
public:
    void Fields(auto& field) {
        field("space", space);
        field("spaceCenter", spaceCenter);
    }

    void UnregisterEvent();

    void OnMeetSpaceSkill(const EventMessageArgs& args);
    void OnUserSpaceSkill() { SpaceSkill(false); }
    void SpaceSkill(bool active);

    void OnSpaceDragTray(const EventMessageArgs& args);
    void OnDragTray(bool state);
    /// A long press opens the tray. `phase` is a `UIEventListener::PressState`.
    void OnSpacePressClick(int phase);
    void OnSpaceDrag(Node& tray, const PointerEvent& event);
    /// Degrees clockwise from straight up.
    void OnDragTrayUpdate(float angle);

    /// Its first child is the ready background and its third the ready effect; its parent's animator pulses.
    Ref<Button> space;
    /// The tray. Its first child is the arrow.
    Ref<Node> spaceCenter;
    Ref<Node> canUseBG;
    Ref<Image> icon;
    Ref<Node> effectRect;
    /// The ultimate is ready.
    bool oldState = false;
    std::vector<Ref<UIEffect>> effect;
    Event<float> OnSpaceDragUpdate;
    Event<bool> OnSpaceDragState;
    bool isPress = false;
    float SpacePressTime = 0;
    bool DragTrayState = false;

protected:
    void InitData();

private:
    void ShowReadiness();
};

}  // namespace Kestova
