#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// Something to operate, with a pressed and a disabled look. The looks leave the image's colour and the node's scale
/// as code sets them.
class Control : public Visual, public PointerHandler {
public:
    void Fields(auto& field) {
        field("interactable", interactable);
        field("image", image);
        field("pressedSprite", pressedSprite);
        field("disabledSprite", disabledSprite);
        field("pressedScale", pressedScale);
    }

    /// False too under a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    void Affect(Appearance& appearance, int treePosition) const override;

    /// The image that changes its look; by default the node's own.
    Ref<Image> image;
    Asset<Sprite> pressedSprite;
    /// Without one a disabled control is greyed.
    Asset<Sprite> disabledSprite;
    /// How the subtree is drawn while it is held; 1 for a mask.
    float pressedScale = 0.94f;

protected:
    bool interactable = true;

private:
    /// How many fingers are on it.
    int presses = 0;
};

class Button : public Control {
public:
    void Fields(auto& field) {
        Control::Fields(field);
        field("onClick", calls);
    }

    void OnPointer(PointerAction action, const PointerEvent& event) override;

    Event<> onClick;

private:
    std::vector<Call> calls;
    /// When the finger lifted: a handler that hears of the click first cannot take it away.
    bool wasInteractable = false;
};

}  // namespace Engine
