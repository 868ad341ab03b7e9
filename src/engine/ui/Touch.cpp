#include "engine/ui/Touch.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

namespace Engine {
namespace {

using enum PointerAction;

constexpr float DragThresholdPixels = 10;

struct Selection {
    Ref<Node> node;
};

// Whoever took a press hears of its end, even when it has been switched off since.
std::vector<Ref<Component>> HandlersOn(const Node& node, PointerAction action) {
    const bool endsPress = action == Up || action == EndDrag;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.ComponentList()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        if (handler && (endsPress || component->IsActiveAndEnabled()) && handler->Wants(action)) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

}  // namespace

Ref<Node> Touch::Receiver(Ref<Node> start, PointerAction action) {
    while (start && HandlersOn(*start, action).empty()) start = start->Parent();
    return start;
}

void Touch::Send(const Ref<Node>& node, PointerAction action, const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Component>& handler : HandlersOn(*node, action)) {
        if (handler) Guarded([&] { dynamic_cast<PointerHandler&>(*handler).OnPointer(action, event); });
    }
}

Ref<Node> Touch::Selected() {
    return PerRun<Selection>().node;
}

void Touch::Press(Vector2 screen) {
    Cancel();
    Locate(screen);
    isDown = true;
    event.delta = {};
    event.pressPosition = screen;
    clicked = Receiver(event.under, Click);
    dragged = Receiver(event.under, Drag);
    event.pressed = Receiver(event.under, Down);
    if (!event.pressed) event.pressed = clicked;
    Select(Receiver(event.under, PointerAction::Select));
    Send(event.pressed, Down, event);
    Send(dragged, PotentialDrag, event);
}

void Touch::Move(Vector2 screen) {
    Locate(screen);
    if (!isDown || !dragged) return;
    if (!isDragging && glm::distance(screen, event.pressPosition) >= DragThresholdPixels) BeginDrag();
    if (isDragging) Send(dragged, Drag, event);
}

void Touch::BeginDrag() {
    isDragging = true;
    Send(dragged, PointerAction::BeginDrag, event);
    if (dragged == event.pressed) return;
    // The press was meant for a list, not for the button in it.
    Send(event.pressed, Up, event);
    event.pressed = nullptr;
    clicked = nullptr;
}

void Touch::Release(Vector2 screen) {
    Locate(screen);
    if (!std::exchange(isDown, false)) return;
    const bool isClick = clicked && clicked == Receiver(event.under, Click);
    Send(event.pressed, Up, event);
    if (isClick) Send(clicked, Click, event);
    if (std::exchange(isDragging, false)) {
        if (!isClick) Send(Receiver(event.under, Drop), Drop, event);
        Send(dragged, EndDrag, event);
    }
}

void Touch::Cancel() {
    if (!std::exchange(isDown, false)) return;
    Send(event.pressed, Up, event);
    if (std::exchange(isDragging, false)) Send(dragged, EndDrag, event);
}

void Touch::Tremble() {
    event.delta = {};
    if (isDown && dragged == event.pressed) Send(dragged, Drag, event);
}

void Touch::LetGoOfHidden() {
    if (event.pressed && !event.pressed->IsActive()) Cancel();
}

void Touch::Locate(Vector2 screen) {
    event.delta = screen - event.position;
    event.position = screen;
    event.under = Input::HitTest(screen);
    event.selected = Selected();

    const Ref<Node> entered = Receiver(event.under, Enter);
    if (entered == hovered) return;
    Send(std::exchange(hovered, entered), Exit, event);
    Send(entered, Enter, event);
}

void Touch::Select(const Ref<Node>& node) {
    event.selected = node;
    const Ref<Node> previous = std::exchange(PerRun<Selection>().node, node);
    if (previous == node) return;
    Send(previous, Deselect, event);
    Send(node, PointerAction::Select, event);
}

}  // namespace Engine
