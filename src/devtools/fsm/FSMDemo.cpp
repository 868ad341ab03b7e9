/*
 * Builds a machine of two states steered by one shared parameter: Space writes it, and the two
 * transitions read it when the machine ticks.
 */
#include "devtools/fsm/FSMDemo.h"

#include "devtools/fsm/ParameterManager.h"
#include "engine/ui/Input.h"

using namespace MKBasic::FSM;

namespace {

constexpr const char* IsRunning = "游戏状态控制参数";

std::function<bool()> WhenRunningIs(bool value) {
    // A missing parameter gives no value, which equals neither true nor false, so both transitions
    // stay shut.
    return [value] { return ParameterManager::Instance().GetBool(IsRunning) == value; };
}

void LogSteps(State& state, std::string_view name) {
    // The handlers keep the view and not the text, so the name must outlive the state, as a
    // literal does.
    state.OnStateEnter.Add([name] { Log::Info(fmt::format("进入{}", name)); });
    state.OnStateUpdate.Add([name] { Log::Info(fmt::format("在{}中更新", name)); });
    state.OnStateExit.Add([name] { Log::Info(fmt::format("离开{}", name)); });
}

}  // namespace

FSMDemo::FSMDemo() : pause(running, paused, WhenRunningIs(false)), resume(paused, running, WhenRunningIs(true)) {}

// By now the ticker exists, wherever the scene has it.
void FSMDemo::OnStart() {
    LogSteps(running, "游戏开始状态");
    LogSteps(paused, "游戏暂停状态");
    ParameterManager::Instance().AddBool(IsRunning, true);
    running.AddTransition(pause);
    paused.AddTransition(resume);
    // The first state added is the default, so the demo starts out running.
    mach.AddState(running);
    mach.AddState(paused);
    mach.MachineStart();
}

void FSMDemo::OnFrame() {
    if (Input::WasKeyPressed("Space")) ParameterManager::Instance().SetBool(IsRunning, false);
    if (Input::WasKeyReleased("Space")) ParameterManager::Instance().SetBool(IsRunning, true);
}
