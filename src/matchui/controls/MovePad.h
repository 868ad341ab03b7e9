#pragma once

#include "data/GameEnums.h"
#include "engine/Engine.h"
#include "engine/ui/Control.h"

namespace Kestova {

/// The two buttons that move the player. A finger may slide from one to the other. Each kind of match derives its own,
/// which passes the direction on.
class MovePad : public Object {
public:
    void Fields(auto& field) {
        field("RectTransform", RectTransform);
        field("DragImage", DragImage);
        field("LeftImage", LeftImage);
        field("RighImage", RighImage);
        field("BtDownState", BtDownState);
    }

    virtual void OnMoveDrag(Node& button, const PointerEvent& event) = 0;
    /// Shows the button of that name pressed, and gives its direction.
    EDirection SendEvent(std::string_view name);
    void OnStopMove();

    void SetButtonState(const Button& button, bool pressed) const;
    void SetShow(bool show) { RectTransform->SetActive(show); }
    /// Changes only the look: a dimmed pad still reports.
    void SetInteractable(bool active);

    Ref<Node> RectTransform;
    Ref<Image> DragImage;
    Ref<Button> LeftImage, RighImage;
    bool Interactable = true;
    Color BtDownState;

protected:
    void Listen();
    virtual void Report(EDirection direction) = 0;
};

}  // namespace Kestova
