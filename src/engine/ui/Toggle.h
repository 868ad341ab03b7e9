#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Keeps at most one of its toggles on. They lie on or below its node.
class ToggleGroup final : public Component {
public:
    void Fields(auto& field) { field("allowNone", allowNone); }

    bool allowNone = false;
};

class Toggle final : public Control {
public:
    void Fields(auto& field) {
        Control::Fields(field);
        field("on", on);
        field("shownWhenOn", shownWhenOn);
        field("shownWhenOff", shownWhenOff);
        field("group", group);
    }

    bool IsOn() const { return on; }
    /// Raises `onChange` when the value changes.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointer(PointerAction action, const PointerEvent& event) override;

    Event<bool> onChange;
    Ref<ToggleGroup> group;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();
    std::vector<Ref<Toggle>> OthersOn() const;

    bool on = false;
    Ref<Node> shownWhenOn;
    Ref<Node> shownWhenOff;
};

}  // namespace Engine
