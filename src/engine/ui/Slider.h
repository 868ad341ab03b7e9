#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A value along a level track. One that is not interactable is a bar, and is not greyed.
class Slider final : public Control {
public:
    void Fields(auto& field) {
        Control::Fields(field);
        field("value", value);
        field("min", min);
        field("max", max);
        field("fill", fill);
        field("handle", handle);
        field("reversed", reversed);
    }

    float Value() const { return value; }
    /// Clamps it, and raises `onChange` when it changes.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    void Affect(Appearance&, int) const override {}

    Event<float> onChange;
    float min = 0;
    float max = 1;
    /// Both are anchored along their parents: the fill up to the value, the handle at it.
    Ref<Node> fill;
    Ref<Node> handle;
    bool reversed = false;

private:
    void OnCreate() override { SetValueSilently(value); }

    float value = 0;
};

}  // namespace Engine
