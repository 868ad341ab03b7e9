#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class RoutineScheduler;

/// Owns every node, and calls the components' hooks.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// The unnamed node above all top-level nodes. It is nobody's `Parent()`.
    static Node& Root() { return *Current().root; }

    /// The nearest active node at the path, as for `Node::FindBelow`.
    static Ref<Node> Find(std::string_view path) { return Root().FindBelow(path, Inactive::Skip); }
    /// The first component of the type on an active node.
    template <class T>
    static Ref<T> FindComponent() {
        return Root().GetComponentInChildren<T>();
    }

    /// Destroys every top-level node that is not kept across scenes and builds those of a ".scene" file, all of them
    /// before the first `OnCreate`. A missing or malformed file is a `ContentError`, and then nothing changes.
    static void Load(const std::string& path);

    /// True from `OnQuit` on: nothing should open windows or start work any more.
    static bool IsQuitting() { return Current().isQuitting; }

    // The phases of a frame, for the `Runtime`.
    void RunFixedSteps();
    void RunFrame();
    void RunLateFrame();
    void EndFrame();
    void Pause(bool paused);
    void Quit();

private:
    friend class Component;
    friend class Node;

    static void Call(Component& component, void (Component::*hook)());
    void AddRunning(Component& component);
    void RemoveRunning(Component& component);
    void StartNewcomers();
    void CallRunning(void (Component::*hook)());
    void DestroyDoomed();
    void CloseGaps();

    std::unique_ptr<Node> root;
    std::unique_ptr<RoutineScheduler> routines;
    /// Enabled components on active nodes. One that leaves makes a gap, so the list can be walked while it changes.
    std::vector<Component*> running;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed in this frame, and perhaps still on the call stack.
    std::vector<std::unique_ptr<Object>> remains;
    bool isQuitting = false;
};

}  // namespace Engine
