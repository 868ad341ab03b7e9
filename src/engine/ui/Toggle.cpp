#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool value) {
    if (on == value) return;
    const std::vector<Ref<Toggle>> displaced = value ? OthersOn() : std::vector<Ref<Toggle>>();
    SetOnSilently(value);
    for (const Ref<Toggle>& other : displaced) {
        if (other) other->onChange(false);
    }
    onChange(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    ShowState();
    if (!on) return;
    for (const Ref<Toggle>& other : OthersOn()) other->SetOnSilently(false);
}

void Toggle::OnPointer(PointerAction action, const PointerEvent& event) {
    Control::OnPointer(action, event);
    const bool mustStayOn = on && group && !group->allowNone;
    if (action == PointerAction::Click && IsInteractable() && !mustStayOn) SetOn(!on);
}

void Toggle::ShowState() {
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

std::vector<Ref<Toggle>> Toggle::OthersOn() const {
    if (!group) return {};
    std::vector<Ref<Toggle>> others = group->GetNode().GetComponentsInChildren<Toggle>(Inactive::Include);
    std::erase_if(others, [this](const Toggle* other) { return other == this || other->group != group || !other->on; });
    return others;
}

}  // namespace Engine
