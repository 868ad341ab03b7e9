#pragma once

#include "engine/Engine.h"

/// State machines whose states are handlers and whose transitions are conditions, tested at every tick.
namespace MKBasic::FSM {

class State;
class StateMachine;

/// Leads to `To` once the condition holds. States and transitions belong to whoever makes them.
struct Transition : Object {
    Transition(Ref<State> from, Ref<State> to, std::function<bool()> condition)
        : From(std::move(from)), To(std::move(to)), condition(std::move(condition)) {}

    /// Empty for one that leaves any state.
    Ref<State> From;
    Ref<State> To;
    std::function<bool()> condition;
};

class State : public Object {
public:
    explicit State(std::string name) : StateName(std::move(name)) {}

    /// Unless it is there already.
    void AddTransition(Transition& transition);
    void RemoveTransition(Transition& transition) { std::erase(StateTransitions, &transition); }

    const std::string StateName;
    Ref<StateMachine> Parent;
    /// With the state that was left, or none at the start.
    Event<Ref<State>> OnStateEnter;
    /// With the state that follows.
    Event<Ref<State>> OnStateExit;
    Event<> OnStateUpdate;
    std::vector<Ref<Transition>> StateTransitions;
};

/// Itself a state, so machines nest.
class StateMachine : public State {
public:
    using State::State;

    /// The first one is the default.
    void AddState(State& state);
    /// The current state stays.
    void RemoveState(State& state);
    Ref<State> FindStateWithName(std::string_view name) const;

    void AddAnyStateTransition(Transition& transition);
    void RemoveAnyStateTransition(Transition& transition) { std::erase(AnyStateTransitions, &transition); }

    /// Enters the default state. Without one, or without a ticker in the scene, it is a `Failure`.
    void MachineStart();
    void CheckCurrentTransition() { TakeFirstOpen(Current->StateTransitions); }
    void CheckAnyStateTransition() { TakeFirstOpen(AnyStateTransitions); }
    void SwitchState(const Transition& transition);

    Ref<State> Current;
    Ref<State> Default;
    std::vector<Ref<State>> AllStates;
    std::vector<Ref<Transition>> AnyStateTransitions;

private:
    void Tick();
    void TakeFirstOpen(const std::vector<Ref<Transition>>& transitions);
};

/// The ticker of all machines.
class StateUpdate final : public Component {
public:
    static constexpr float EveryFrame = -1;

    void Fields(auto& field) { field("stateDeltaTime", stateDeltaTime); }

    static inline Ref<StateUpdate> Instance;

    /// Seconds of game time between ticks.
    float stateDeltaTime = EveryFrame;
    Event<> updateEvent;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    Routine TickForever();
};

}  // namespace MKBasic::FSM
