#pragma once

#include "engine/anim/Tween.h"

namespace Engine {

/// A running tween. Whatever it changes is carried as up to four numbers.
struct TweenState {
    using Getter = std::function<Vector4()>;
    using Setter = std::function<void(Vector4)>;
    /// The end value, given the start value.
    using Goal = std::function<Vector4(Vector4)>;

    static Tween Start(const Object* target, float seconds, Getter get, Setter set, Goal goal);

    static TweenState& Of(const Tween& living) { return *living.state.lock(); }

    bool IsAlive() const { return !isKilled && target; }
    void Begin();
    void Advance(float delta);
    void Finish();
    void Show(int pass, float share) const;

    Ref<const Object> target;
    Getter get;
    Setter set;
    Goal goal;
    /// What a shake adds to the start value, at even steps of time.
    std::vector<Vector4> swings;
    Vector4 from;
    Vector4 to;

    Ease ease = Ease::OutQuad;
    Curve curve;
    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    Action onUpdate;
    Action onComplete;

    bool isUnscaled = false;
    bool isBackwards = false;
    bool hasBegun = false;
    bool isPaused = false;
    bool isKilled = false;
};

}  // namespace Engine
