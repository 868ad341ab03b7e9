/*
 * Runs state machines on a shared ticker. `MachineStart` enters a state and hooks `Tick` to the
 * event of `StateUpdate`, whose routine raises it after every wait. A tick tests the transitions
 * and may switch states, and what a state does is left to the handlers of its events.
 */
#include "devtools/fsm/StateMachine.h"

namespace MKBasic::FSM {
namespace {

/// False when it was there already.
template <class T>
bool AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) != list.end()) return false;
    list.emplace_back(item);
    return true;
}

}  // namespace

void State::AddTransition(Transition& transition) {
    AddOnce(StateTransitions, transition);
}

void StateMachine::AddState(State& state) {
    if (!AddOnce(AllStates, state)) return;
    if (!Default) Default = state;
    state.Parent = this;
}

void StateMachine::RemoveState(State& state) {
    // The current state is refused, as the next tick would still use it.
    if (Current == &state || std::erase(AllStates, &state) == 0) return;
    state.Parent = nullptr;
    if (Default == &state) Default = AllStates.empty() ? nullptr : AllStates.front();
}

Ref<State> StateMachine::FindStateWithName(std::string_view name) const {
    const auto found = std::ranges::find_if(AllStates, [&](auto& state) { return state && state->StateName == name; });
    return found == AllStates.end() ? nullptr : *found;
}

void StateMachine::AddAnyStateTransition(Transition& transition) {
    AddOnce(AnyStateTransitions, transition);
}

void StateMachine::MachineStart() {
    if (!StateUpdate::Instance) Fail("the state machine {} has no StateUpdate to tick it", StateName);
    OnStateEnter(nullptr);
    if (!Current) Current = Default;
    Current->OnStateEnter(nullptr);
    StateUpdate::Instance->updateEvent.AddOnce({this, &StateMachine::Tick});
}

// The current state's own transitions come first, then those for any state, tested from wherever
// the first switch led. So one tick can switch twice, and the state entered last is updated in
// that same tick.
void StateMachine::Tick() {
    OnStateUpdate();
    CheckCurrentTransition();
    CheckAnyStateTransition();
    Current->OnStateUpdate();
}

void StateMachine::TakeFirstOpen(const std::vector<Ref<Transition>>& transitions) {
    const auto open = std::ranges::find_if(transitions, [](auto& way) { return way && way->condition(); });
    if (open != transitions.end()) SwitchState(**open);
}

void StateMachine::SwitchState(const Transition& transition) {
    // Both are held here because `Current` changes between the two events: exit handlers still see
    // the old state there, enter handlers the new one.
    const Ref<State> left = Current;
    const Ref<State> entered = transition.To;
    left->OnStateExit(entered);
    Current = entered;
    entered->OnStateEnter(left);
}

// A routine ends when its node is hidden, so it begins whenever the node is shown.
void StateUpdate::OnEnable() {
    StopRoutines();
    Run(TickForever());
}

Routine StateUpdate::TickForever() {
    while (true) {
        // Read anew for each wait, so a changed interval counts from the next one.
        const Wait pause = stateDeltaTime == EveryFrame ? EndOfFrame() : Seconds(stateDeltaTime);
        co_await pause;
        Guarded([this] { updateEvent(); });
    }
}

}  // namespace MKBasic::FSM
