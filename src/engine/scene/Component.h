#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Node;

/// Behaviour on a node. A type that templates or clones carry lists its `Fields` and is named in `ComponentTypes`.
///
/// A frame runs: `OnStart` of the newcomers; the fixed steps that are due, each with its routines; `OnFrame`; routines
/// that wait for frames or seconds; tweens; `OnLateFrame`; `OnEndOfFrame` and its routines; deferred destruction.
/// Within a phase components are called in the order in which they were enabled.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    void Fields(auto&) {}

    Node& GetNode() const { return *ownNode; }

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Removes this component alone, at the end of the frame or now.
    void DestroyComponent();
    void DestroyComponentNow();

    /// Runs the routine up to its first wait. It dies when this component is destroyed or its node is deactivated, and
    /// on an inactive node it never starts.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    /// How content calls code: clip events and `Call`s arrive here by name.
    virtual void Receive(std::string_view /*message*/, std::string_view /*argument*/) {}

protected:
    /// Once, when the node is first active in the scene: inside `Instantiate`, `AddComponent` or `SetActive`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` or `OnFixedStep`.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to this component and its node are still good.
    virtual void OnDestroy() {}
    /// The application went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    /// Before the scene is torn down for good.
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;
    friend class RoutineScheduler;

    /// Runs the hooks that a change of the node's or the own switch calls for.
    void Refresh();
    void Finish();

    Node* ownNode = nullptr;
    std::vector<RoutineHandle> ownRoutines;
    size_t runningSlot = 0;
    bool enabledSelf = true;
    bool hasBeenCreated = false;
    bool hasStarted = false;
    bool isRunning = false;
    bool isFinished = false;
};

}  // namespace Engine
