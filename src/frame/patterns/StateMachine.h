/*
 * Holds a set of states and passes updates to the current one. GoState ends the old state, makes
 * the new one current and enters it, in that order. The machine shares ownership of its states,
 * while each state points back to it with a plain pointer that AddState sets.
 */
#pragma once

#include <map>
#include <memory>

#include "frame/log/XDebug.h"

namespace MKBasic::Common {

template <class T>
class StateMachine;

template <class T>
class StateBase {
public:
    explicit StateBase(T id) : Id(std::move(id)) {}
    virtual ~StateBase() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnEnd() {}

    StateMachine<T>* Machine = nullptr;
    T Id;
};

/// States by id, of which at most one is current. A state may switch or remove states from inside its own hooks.
template <class T>
class StateMachine {
public:
    using State = std::shared_ptr<StateBase<T>>;

    StateMachine() = default;
    // A copy would share states whose Machine still points to the first machine.
    StateMachine(const StateMachine&) = delete;

    T StateId() const { return curState ? curState->Id : T{}; }
    State CurState() const { return curState; }

    void AddState(State state) {
        if (!state) return;
        // The first state under an id stays; a second is refused, and its Machine is left as it
        // was.
        if (!stateDic.emplace(state->Id, state).second) {
            XDebug::LogErrorFormat(LogChannel::Framework, "StateMachine Contains State:{}", state->Id);
            return;
        }
        state->Machine = this;
    }

    /// Like `Clear` and `ResetState`, this drops the current state without its `OnEnd`.
    void RemoveState(T id) {
        // The id is taken by value, since a caller may pass the id of the very state that the
        // erase destroys.
        if (curState && curState->Id == id) ResetState();
        stateDic.erase(id);
    }
    void RemoveState(const StateBase<T>& state) { RemoveState(state.Id); }

    void Clear() {
        stateDic.clear();
        ResetState();
    }
    void ResetState() { curState = nullptr; }

    void OnUpdate() {
        // The local copy keeps the state alive until its update returns, even if that update
        // removes it.
        if (const State state = curState) state->OnUpdate();
    }

    void GoState(const T& id) {
        if (!stateDic.contains(id)) {
            XDebug::LogErrorFormat(LogChannel::Frame, "StateMachine no state:{}", id);
            return;
        }
        // Both are copies, so OnEnd may remove either state while this method still uses them.
        const State previous = curState;
        const State next = stateDic.at(id);
        // Going to the state that is already current runs neither hook.
        if (next == previous) return;
        if (previous) previous->OnEnd();
        curState = next;
        next->OnEnter();
    }

private:
    std::map<T, State> stateDic;
    State curState;
};

}  // namespace MKBasic::Common
