/*
 * Plays clips as named states and poses the nodes from them. Binding makes this animator's own
 * copy of the states, wired to the nodes, and `current` and `next` point into it. Time comes in
 * through `OnLateFrame`, or `OnFixedStep` for the fixed clock; `Step` follows transitions, moves
 * the playheads and sends due events, and `Pose` then mixes the clips into the rig without moving
 * time. Listeners may call back during a step, and `playCount` tells the step that its state was
 * replaced.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Rig.h"
#include "engine/core/Time.h"

namespace Engine {

struct Animator::State : AnimatorStates::State {
    /// One for each of the blends.
    std::vector<Rig::Wiring> wirings;
    /// In the order of their times.
    std::vector<ClipEvent> events;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind() const {
    // The rig doubles as the mark that binding is done. It must not run twice, for playheads point
    // into `boundStates`.
    if (rig) return;
    rig = std::make_unique<Rig>();
    std::vector<AnimatorStates::State> definitions;
    if (states) definitions = states->states;
    if (clip) definitions.push_back({.name = clip->name, .clip = clip, .blends = {{0, clip}}});

    std::vector<State> bound;
    for (const AnimatorStates::State& definition : definitions) {
        State& state = bound.emplace_back(State{definition, {}, definition.clip->events});
        std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
        for (const AnimatorStates::Blend& blend : state.blends)
            state.wirings.push_back(rig->Connect(*blend.clip, GetNode()));
    }
    boundStates = std::move(bound);
}

Animator::State& Animator::StateNamed(std::string_view name) const {
    Bind();
    const auto state = std::ranges::find(boundStates, name, &State::name);
    if (state == boundStates.end()) Fail("{} has no animation state {}", GetNode().Path(), name);
    return *state;
}

void Animator::OnEnable() {
    Bind();
    // A state played before this hook ran is kept.
    if (!current.state && !boundStates.empty()) Play(boundStates.front().name);
    lastFixedStep = Time::Now();
    Pose(0);
}

void Animator::OnDisable() {
    current = next = {};
    // Stops a step under way when a listener disables the animator.
    ++playCount;
}

void Animator::OnFixedStep() {
    lastFixedStep = Time::Now();
    if (clock == AnimationClock::Fixed) Step(Time::FixedDelta);
}

void Animator::OnLateFrame() {
    if (clock != AnimationClock::Fixed)
        return Advance(clock == AnimationClock::Real ? Time::RealDelta() : Time::Delta());
    // Shown ahead of the last step, so that it moves on every frame.
    Pose(static_cast<float>(Time::Now() - lastFixedStep));
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    State& wanted = StateNamed(state);
    if (&wanted == current.state && !next.state && !normalizedTime) return;
    current = {&wanted, normalizedTime.value_or(0)};
    next = {};
    ++playCount;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    // No time, or nothing to blend from, means a cut. `Pose` divides by `blendSeconds`, so zero
    // must not get past here.
    if (seconds <= 0 || !current.state) return Play(state, 0.0f);
    next = {&StateNamed(state)};
    blendSeconds = seconds;
    blendElapsed = 0;
}

void Animator::Advance(float seconds) {
    Step(seconds);
    Pose(0);
}

void Animator::Step(float seconds) {
    if (!current.state) return;
    if (!next.state) FollowTransitions();
    if (!Move(current, seconds)) return;
    if (next.state) {
        if (!Move(next, seconds)) return;
        blendElapsed += seconds * speed;
        // The new state keeps the time it gained during the blend.
        if (blendElapsed >= blendSeconds) current = std::exchange(next, {});
    } else if (current.time >= 1 && !current.state->then.empty()) {
        CrossFade(current.state->then, current.state->blend);
    }
}

void Animator::FollowTransitions() {
    for (const AnimatorStates::Transition& transition : current.state->transitions) {
        // A trigger is used up by the first transition that names it, in the order of the list.
        // Without `when`, a transition is open while `unless` is false, and a parameter that was
        // not set is false.
        const bool isTriggered = triggers.erase(transition.when) > 0;
        if (isTriggered || (transition.when.empty() ? !GetBool(transition.unless) : GetBool(transition.when))) {
            return CrossFade(transition.to, transition.blend);
        }
    }
}

double Animator::RateOf(const State& state) const {
    const auto factor = parameters.find(state.speedBy);
    // In clip lengths per second: speed 1.5, factor 2 and a clip of 3 seconds give 1. A product
    // below zero counts as standing still, so time does not run back.
    return std::max(0.0f, speed * (factor == parameters.end() ? 1 : factor->second)) / double{state.clip->length};
}

bool Animator::Move(Playhead& playhead, float seconds) {
    const State& state = *playhead.state;
    const Playhead before = playhead;
    const double reached = before.time + seconds * RateOf(state);
    // Moved before events are sent, so a listener sees the new time and can replace the playhead.
    playhead = {playhead.state, reached, false};
    if (state.events.empty()) return true;

    const int playsBefore = playCount;
    // A copy, as a listener may add or clear events.
    const std::vector<ClipEvent> events = state.events;
    const int firstPass = state.clip->loop ? static_cast<int>(before.time) : 0;
    const int lastPass = state.clip->loop ? static_cast<int>(reached) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            // An event falls due once in each pass of a loop. In a 2 second clip, one at 0.5
            // seconds is due at 0.25, 1.25 and so on; a step from 0.9 to 1.3 covers passes 0 and 1
            // and sends only that at 1.25. An event exactly at the old time counts as sent, unless
            // the playhead is fresh.
            const double due = pass + double{Clamp01(event.time / state.clip->length)};
            if (due > reached || due < before.time || (due == before.time && !before.isFresh)) continue;
            GetNode().Send(event.call, event.argument);
            if (playCount != playsBefore) return false;
        }
    }
    return true;
}

void Animator::Pose(float secondsAhead) {
    if (!current.state) return;
    const float blend = next.state ? Clamp01((blendElapsed + secondsAhead * speed) / blendSeconds) : 0;
    rig->BeginPose();
    AddToPose(current, secondsAhead, 1 - blend);
    if (next.state) AddToPose(next, secondsAhead, blend);
    rig->ApplyPose();
}

void Animator::AddToPose(const Playhead& playhead, float secondsAhead, float weight) {
    const State& state = *playhead.state;
    const double time = playhead.time + secondsAhead * RateOf(state);
    // A loop at 2.3 shows 0.3 of its clip, and other clips hold their last pose. The blended clips
    // share this fraction, so clips of unequal length stay in step.
    const auto share = static_cast<float>(state.clip->loop ? time - std::floor(time) : std::min(time, 1.0));
    const auto add = [&](size_t index, float part) {
        const Clip& blended = *state.blends[index].clip;
        rig->Add(blended, state.wirings[index], share * blended.length, weight * part);
    };

    const float mix = GetFloat(state.blendBy);
    size_t low = 0;
    while (low + 1 < state.blends.size() && state.blends[low + 1].at <= mix) ++low;
    if (low + 1 == state.blends.size()) return add(low, 1);
    // With blends at 0 and 2, a mix of 0.5 gives weights 0.75 and 0.25. Below the first blend the
    // clamp leaves the first alone.
    const float way = Clamp01((mix - state.blends[low].at) / (state.blends[low + 1].at - state.blends[low].at));
    add(low, 1 - way);
    add(low + 1, way);
}

AnimatorState Animator::Describe(const Playhead& playhead) {
    if (!playhead.state) return {};
    return {playhead.state->name, static_cast<float>(playhead.time), playhead.state->clip->length};
}

AnimatorState Animator::Current() const {
    return Describe(current);
}

AnimatorState Animator::Next() const {
    return Describe(next);
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::count(StateNames(), state) > 0;
}

std::vector<std::string> Animator::StateNames() const {
    Bind();
    std::vector<std::string> names;
    for (const State& state : boundStates) names.push_back(state.name);
    return names;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters[std::string(parameter)] = value;
}

void Animator::SetTrigger(std::string_view parameter) {
    triggers.emplace(parameter);
}

bool Animator::GetBool(std::string_view parameter) const {
    return GetFloat(parameter) != 0;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

float Animator::ClipLength(std::string_view state) const {
    return StateNamed(state).clip->length;
}

std::vector<ClipEvent> Animator::Events(std::string_view state) const {
    return StateNamed(state).events;
}

void Animator::AddEvent(std::string_view state, ClipEvent event) {
    std::vector<ClipEvent>& events = StateNamed(state).events;
    // After events of the same time, so those keep the order of adding.
    const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(place, std::move(event));
}

void Animator::ClearEvents(std::string_view state) {
    StateNamed(state).events.clear();
}

}  // namespace Engine
