/*
 * Sends each of three pointer actions to its own method, all of which end in Play.
 */
#include "frame/widgets/UIBTEffects.h"

#include "engine/anim/Particles.h"

bool UIBTEffects::Wants(PointerAction action) const {
    return action == PointerAction::Click || action == PointerAction::Down || action == PointerAction::Up;
}

void UIBTEffects::OnPointer(PointerAction action, const PointerEvent&) {
    if (action == PointerAction::Click) OnPointerClick();
    if (action == PointerAction::Down) OnPointerDown();
    if (action == PointerAction::Up) OnPointerUp();
}

void UIBTEffects::Play(const std::vector<Ref<Node>>& effects, const std::vector<Call>& calls) {
    for (const Ref<Node>& effect : effects) {
        // A list may have empty entries; they are passed over.
        if (!effect) continue;
        for (const Ref<Particles>& particles : effect->GetComponentsInChildren<Particles>()) particles->Play();
    }
    // The calls go out after the particles have started, even when there are no effects to play.
    SendAll(calls);
}
