#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Engine {

/// One line of typed text. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
class InputField final : public Control {
public:
    InputField() { pressedScale = 1; }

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

    // From `Input`, while this field has the keyboard.
    void Type(std::string_view text);
    void Compose(std::string_view text);
    void PressKey(std::string_view key);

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
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { EndEditing(); }

    void BeginEditing(Vector2 screen);
    void EndEditing();
    void Change(const std::u32string& letters, size_t newCaret);
    void Show();

    std::string value;
    std::u32string composition;
    /// In characters.
    size_t caret = 0;
    Ref<Image> caretImage;
    double lastChange = 0;
};

}  // namespace Engine
