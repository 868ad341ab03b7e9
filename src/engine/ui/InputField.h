#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Engine {

/// One line of typed text. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
class InputField final : public Control {
public:
    void Fields(auto& field) {
        Control::Fields(field);
        field("label", label);
        field("placeholder", placeholder);
        field("masked", masked);
        field("digitsOnly", digitsOnly);
        field("limit", limit);
    }

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);

    void OnPointer(PointerAction action, const PointerEvent& event) override;

    Event<const std::string&> onChange;
    Event<const std::string&> onEndEdit;
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Node> placeholder;
    bool masked = false;
    bool digitsOnly = false;
    /// In UTF-16 units; 0 for none.
    int limit = 0;

private:
    std::string value;
};

}  // namespace Engine
