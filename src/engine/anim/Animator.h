#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/anim/Clip.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rig;

enum class AnimationClock { Scaled, Real, Fixed };
ENUM_NAMES(AnimationClock, Scaled, Real, Fixed)

/// Where a state has got to. The name is empty when there is no such state.
struct AnimatorState {
    std::string name;
    /// 1 at the clip's end; a loop counts on.
    float normalizedTime = 0;
    float length = 0;
};

/// Poses the nodes below it from clips, by named states. It begins its default state whenever it is enabled.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void Fields(auto& field) {
        field("states", states);
        field("clip", clip);
        field("clock", clock);
        field("speed", speed);
    }

    /// Makes the state current at once. Without a point to play from, a state that is current already goes on. An
    /// unknown state is a `Failure`.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    /// Blends into the state, which is `Next()` until the blend is over.
    void CrossFade(std::string_view state, float seconds);
    /// Moves on by hand, and poses the nodes now.
    void Advance(float seconds);

    AnimatorState Current() const;
    AnimatorState Next() const;
    bool HasState(std::string_view state) const;
    std::vector<std::string> StateNames() const;

    void SetBool(std::string_view parameter, bool value);
    void SetFloat(std::string_view parameter, float value);
    /// Set until a transition uses it.
    void SetTrigger(std::string_view parameter);
    bool GetBool(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    // By the name of the state that plays the clip. Changes to events hold for this animator alone.
    float ClipLength(std::string_view state) const;
    std::vector<ClipEvent> Events(std::string_view state) const;
    void AddEvent(std::string_view state, ClipEvent event);
    void ClearEvents(std::string_view state);

    AnimationClock clock = AnimationClock::Scaled;
    float speed = 1;

private:
    struct State;

    /// A state and how far it has got, in lengths of its clip.
    struct Playhead {
        State* state = nullptr;
        double time = 0;
        /// Events at `time` itself are still to be sent.
        bool isFresh = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    void Bind() const;
    State& StateNamed(std::string_view name) const;
    void Step(float seconds);
    void FollowTransitions();
    /// False when a listener has played something else.
    bool Move(Playhead& playhead, float seconds);
    double RateOf(const State& state) const;
    void Pose(float secondsAhead);
    void AddToPose(const Playhead& playhead, float secondsAhead, float weight);
    static AnimatorState Describe(const Playhead& playhead);

    // Bound on first use, which may come before this component's own hooks.
    mutable std::vector<State> boundStates;
    mutable std::unique_ptr<Rig> rig;

    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string, std::less<>> triggers;
    Playhead current;
    Playhead next;
    float blendSeconds = 0;
    float blendElapsed = 0;
    int playCount = 0;
    double lastFixedStep = 0;

    Asset<AnimatorStates> states;
    /// In place of `states`: one state, named after the clip.
    Asset<Clip> clip;
};

}  // namespace Engine
