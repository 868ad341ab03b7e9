/*
 * Starts, steps and ends a run, and gives the rest of the engine access to that run's settings.
 * The `Runtime` owns the store; the pointer here only borrows it between constructor and
 * destructor.
 */
#include "engine/platform/Runtime.h"

#include <random>

#include "engine/anim/Tween.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

SettingsStore* currentSettings = nullptr;

}  // namespace

SettingsStore& SettingsStore::Current() {
    if (!currentSettings) Fail("there is no runtime, and so no settings store");
    return *currentSettings;
}

Runtime::Runtime(const RuntimeOptions& options) : settings(std::make_unique<SettingsStore>(options.dataFolder)) {
    EndRun();
    // Set before the rest of the start, as `Current` fails without it.
    currentSettings = settings.get();
    AddEngineTypes();
    Scene::Current();
    Screen::SetSize(options.screenSize);
    Random::Seed(options.seed.value_or(static_cast<int32_t>(std::random_device()())));
    if (options.usesKeyring) Device::UseKeyring();
}

Runtime::~Runtime() {
    Scene::Current().Quit();
    // The commit follows the teardown so that settings changed during it are saved, and the
    // pointer goes last so that they can be.
    EndRun();
    settings->Commit();
    currentSettings = nullptr;
}

// Finished loads, secrets, replies and input come in before the scene runs, so it sees them in the
// same frame. The commit comes last and takes all the frame's changes together.
void Runtime::Step(double realSeconds) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(realSeconds);
    AssetRoot::FinishPendingLoads();
    Device::DeliverSecrets();
    WebRequest::AdvanceAll();
    Input::Deliver();
    scene.RunFixedSteps();
    scene.RunFrame();
    Tweens::Advance();
    scene.RunLateFrame();
    scene.EndFrame();
    Layout::ApplyAll();
    settings->Commit();
}

void Runtime::Pause(bool paused) {
    Scene::Current().Pause(paused);
    // What the scene changes on pausing would otherwise wait for the next step.
    settings->Commit();
}

}  // namespace Engine
