/*
 * Takes a component through creation, enabling, disabling and destruction. Refresh compares what
 * the node and the component's own switch ask for with isRunning, and calls the hook for the
 * difference. Finish sets isFinished first, so that the same Refresh then stops the routines and
 * disables the component before OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    enabledSelf = enabled;
    if (hasBeenCreated) Refresh();
}

void Component::DestroyComponent() {
    Scene::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyComponentNow() {
    if (isFinished) return;
    Finish();
    Expire();
    auto& siblings = ownNode->components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Moved rather than freed, since one of this component's own hooks or routines may be what
    // called.
    Scene::Current().remains.push_back(std::move(*self));
    siblings.erase(self);
}

RoutineHandle Component::Run(Routine routine) {
    if (isFinished || !ownNode->IsActive()) return {};
    const std::shared_ptr<RoutineState> state = Scene::Current().routines->Add(std::move(routine));
    std::erase_if(ownRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, so that StopRoutines reaches it even from within that step.
    ownRoutines.emplace_back(state);
    RoutineScheduler::Resume(*state);
    return RoutineHandle(state);
}

void Component::StopRoutines() {
    for (RoutineHandle& handle : std::exchange(ownRoutines, {})) handle.Stop();
}

// Any hook may switch or destroy anything, so the state is read afresh after each.
void Component::Refresh() {
    if (!hasBeenCreated && !isFinished && ownNode->IsActive()) {
        hasBeenCreated = true;
        Scene::Call(*this, &Component::OnCreate);
    }
    const bool isAwake = !isFinished && ownNode->IsActive();
    if (!isAwake) StopRoutines();
    if (isRunning == (isAwake && enabledSelf)) return;

    // Flipped before the hook, so that a Refresh from inside it does not call it again.
    isRunning = !isRunning;
    if (isRunning) {
        Scene::Current().AddRunning(*this);
        Scene::Call(*this, &Component::OnEnable);
    } else {
        Scene::Current().RemoveRunning(*this);
        Scene::Call(*this, &Component::OnDisable);
    }
}

void Component::Finish() {
    if (std::exchange(isFinished, true)) return;
    Refresh();
    if (hasBeenCreated) Scene::Call(*this, &Component::OnDestroy);
}

}  // namespace Engine
