/*
 * Steps the scene through the phases of a frame. Each phase calls one hook on the running
 * components, and most then resume the routines that wait for that phase. Components that have not
 * started yet get `OnStart` before any such pass. Nodes and components marked for destruction wait
 * until `EndFrame`, which also closes the gaps that disabled components left in `running`.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/TemplateBuilder.h"

namespace Engine {

Scene::Scene() : root(std::make_unique<Node>()), routines(std::make_unique<RoutineScheduler>()) {
    root->activeInScene = true;
}

Scene::~Scene() = default;

Scene& Scene::Current() {
    return PerRun<Scene>();
}

void Scene::Load(const std::string& path) {
    // Built before anything is destroyed, so an error in the file leaves the present scene
    // untouched.
    const std::unique_ptr<Node> loaded = TemplateBuilder::Build(Content::ReadXml(path), "Scene");
    for (const Ref<Node>& node : Root().Children()) {
        // Destroying one node can run code that destroys another, hence the check of each
        // reference.
        if (node && !node->isKept) node->DestroyNow();
    }
    std::vector<Component*> arrivals;
    for (std::unique_ptr<Node>& node : loaded->children) Root().Adopt(std::move(node)).MarkActive(arrivals);
    // Comes after the last adoption, so a component that wakes up here can already find all the
    // new nodes.
    for (Component* component : arrivals) component->Refresh();
}

void Scene::RunFixedSteps() {
    // A frame may have no fixed step at all, and newcomers must start even then.
    StartNewcomers();
    while (Time::NextFixedStep()) {
        CallRunning(&Component::OnFixedStep);
        routines->ResumeDue(RoutineScheduler::Phase::FixedStep);
    }
}

void Scene::RunFrame() {
    CallRunning(&Component::OnFrame);
    routines->ResumeDue(RoutineScheduler::Phase::Frame);
}

void Scene::RunLateFrame() {
    CallRunning(&Component::OnLateFrame);
}

void Scene::EndFrame() {
    CallRunning(&Component::OnEndOfFrame);
    routines->ResumeDue(RoutineScheduler::Phase::EndOfFrame);
    DestroyDoomed();
    // What appeared late in the frame must not be drawn before it has set itself up.
    StartNewcomers();
    // `OnStart` may have doomed more objects since the first call.
    DestroyDoomed();
    CloseGaps();
    while (!remains.empty()) std::exchange(remains, {}).clear();
}

void Scene::Pause(bool paused) {
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
        if (component) Guarded([&] { component->OnPause(paused); });
    }
}

void Scene::Quit() {
    isQuitting = true;
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
        if (component) Call(*component, &Component::OnQuit);
    }
    // Whatever a destroy hook still creates stays asleep. The oldest nodes go last, since the others rely on them.
    root->activeInScene = false;
    while (!root->children.empty()) root->children.back()->DestroyNow();
    EndFrame();
}

void Scene::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const ContentError& error) {
        // Passed on as it is, while other exceptions get the component and its node's path added.
        // Either way the remaining components still get their hook.
        ReportFailure(error);
    } catch (const std::exception& failure) {
        ReportFailure(Failure(
            fmt::format("{} on {}: {}", ReadableName(typeid(component)), component.GetNode().Path(), failure.what())));
    }
}

void Scene::AddRunning(Component& component) {
    // The slot lets `RemoveRunning` find the entry without a search, so it must always match the
    // position in `running`.
    component.runningSlot = running.size();
    running.push_back(&component);
    if (!component.hasStarted) newcomers.emplace_back(component);
}

void Scene::RemoveRunning(Component& component) {
    // Erasing here would shift the entries under a walk in progress and make the other slots
    // wrong.
    running[component.runningSlot] = nullptr;
}

void Scene::StartNewcomers() {
    // `OnStart` may enable further components. They land in the emptied list and are taken in the
    // next round.
    while (!newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            // One disabled before its start is dropped here, and `AddRunning` queues it again when
            // it returns. One queued twice starts once.
            if (!component || !component->isRunning || component->hasStarted) continue;
            component->hasStarted = true;
            Call(*component, &Component::OnStart);
        }
    }
}

void Scene::CallRunning(void (Component::*hook)()) {
    StartNewcomers();
    // The count is fixed first, so a component enabled by a hook waits for the next pass, which
    // starts it beforehand.
    for (size_t slot = 0, count = running.size(); slot < count; ++slot) {
        if (running[slot]) Call(*running[slot], hook);
    }
}

void Scene::DestroyDoomed() {
    // Destroying can doom more objects, so this goes on until both lists stay empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyComponentNow();
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void Scene::CloseGaps() {
    // Must not run during a walk over `running`, since it moves the entries.
    if (std::erase(running, nullptr) == 0) return;
    for (size_t slot = 0; slot < running.size(); ++slot) running[slot]->runningSlot = slot;
}

}  // namespace Engine
