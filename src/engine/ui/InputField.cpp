/*
 * Edits one string at a caret. Typing, editing keys and `SetValue` go through `Change`, which
 * stores the value, has `Show` rebuild the label, and only then reports a difference. The caret's
 * image exists just while the field is being edited, so it also serves as the sign of that.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1;

}  // namespace

void InputField::OnCreate() {
    // `label` must be set by now; it is used without a check.
    label->tags = false;
    Show();
}

void InputField::SetValue(std::string newValue) {
    const std::u32string letters = ToUtf32(newValue);
    Change(letters, letters.size());
}

void InputField::OnPointer(PointerAction action, const PointerEvent& event) {
    Control::OnPointer(action, event);
    if (action == PointerAction::Down && IsInteractable()) BeginEditing(event.position);
    if (action == PointerAction::Deselect) EndEditing();
}

void InputField::BeginEditing(Vector2 screen) {
    Input::SetTextTarget(this);
    if (!caretImage) {
        caretImage = Node::Create("Caret", &label->GetNode())->AddComponent<Image>();
        caretImage->blocksPointer = false;
        caretImage->GetNode().SetSize({CaretWidth, label->size * TextLayout::LineHeight});
    }
    const float x = Canvas::ScreenToLocal(label->GetNode(), screen).x;
    const size_t length = ToUtf32(value).size();
    // Steps on while the press lies right of a letter's middle: for a letter from 10 to 20, a
    // press at 16 puts the caret after it and one at 14 before.
    for (caret = 0; caret < length && label->CaretX(caret) + label->CaretX(caret + 1) < 2 * x;) ++caret;
    Show();
}

void InputField::EndEditing() {
    if (!caretImage) return;
    // Emptied before the rest, so a second call, as from `OnDisable` after Return, does nothing.
    std::exchange(caretImage, nullptr)->GetNode().DestroyNow();
    Input::SetTextTarget(nullptr);
    composition.clear();
    Show();
    // While the game quits, what would answer may already be gone.
    if (!Scene::IsQuitting()) onEndEdit(value);
}

void InputField::Type(std::string_view text) {
    composition.clear();
    std::u32string letters = ToUtf32(value);
    size_t at = caret;
    size_t units = ToUtf16(value).size();
    for (const char32_t letter : ToUtf32(text)) {
        if (letter < U' ' || (digitsOnly && (letter < U'0' || letter > U'9'))) continue;
        // A letter beyond 0xFFFF takes two units: with a limit of 5 and 4 used it would make 6, so
        // it and the rest of the text are dropped.
        units += letter > 0xFFFF ? 2 : 1;
        if (limit > 0 && std::cmp_greater(units, limit)) break;
        letters.insert(at++, 1, letter);
    }
    Change(letters, at);
}

void InputField::Compose(std::string_view text) {
    composition = ToUtf32(text);
    Show();
}

void InputField::PressKey(std::string_view key) {
    // These keys belong to the input method while it composes.
    if (!composition.empty()) return;
    std::u32string letters = ToUtf32(value);
    if (key == "return" || key == "keypad enter" || key == "escape") EndEditing();
    if (key == "backspace" && caret > 0) Change(letters.erase(caret - 1, 1), caret - 1);
    // At the end of the text this erases nothing.
    if (key == "delete") Change(letters.erase(caret, 1), caret);
    if (key == "left" && caret > 0) Change(letters, caret - 1);
    if (key == "right") Change(letters, caret + 1);
    if (key == "home") Change(letters, 0);
    if (key == "end") Change(letters, letters.size());
}

void InputField::Change(const std::u32string& letters, size_t newCaret) {
    // Lets "right" ask for one place past the end.
    caret = std::min(newCaret, letters.size());
    const std::string previous = std::exchange(value, ToUtf8(letters));
    Show();
    if (value != previous) onChange(value);
}

void InputField::Show() {
    // The composition is shown at the caret but is not part of `value`. Masking keeps one
    // character per letter, so caret positions still fit.
    std::u32string shown = ToUtf32(value).insert(caret, composition);
    if (masked) shown.assign(shown.size(), U'•');
    label->SetText(ToUtf8(shown));
    if (placeholder) placeholder->SetActive(shown.empty());
    lastChange = Time::RealNow();
}

void InputField::OnFrame() {
    if (!caretImage) return;
    // Lit for the first half of each second since the last change, so it stays visible during
    // steady typing.
    const bool isLit = std::fmod(Time::RealNow() - lastChange, BlinkSeconds) < BlinkSeconds / 2;
    caretImage->color = label->color.WithAlpha(isLit ? 1 : 0);
    const float middle = label->GetNode().LocalRect().Center().y;
    caretImage->GetNode().SetLocalPosition({label->CaretX(caret + composition.size()), middle, 0});
}

}  // namespace Engine
