#pragma once

#include "engine/Engine.h"

/// The base of the components that tween their node as a template says, each time that they are enabled. A node
/// without a rectangle is left alone. Content can send "Play" and "Stop".
class GameTweenBase : public Component {
public:
    enum class Space { World, Self };
    /// Whether the usual ease, `tweenCurve` or `animCurve` applies.
    enum class CurveType { None, TweenCurve, AnimationCurve };

    /// A template's calls, and then the listeners that code has added.
    struct CallList : Event<> {
        bool IsSet() const { return !calls.empty() || !IsEmpty(); }
        void Invoke() const;

        std::vector<Call> calls;
    };

    void Fields(auto& field) {
        field("time", time);
        field("delay", delay);
        field("playOnAwake", playOnAwake);
        field("loop", loop);
        field("loopCount", loopCount);
        field("loopType", loopType);
        field("space", space);
        field("itsLocation", itsLocation);
        field("startValue", startValue);
        field("endValue", endValue);
        field("curveType", curveType);
        field("tweenCurve", tweenCurve);
        field("animCurve", animCurve);
        field("onStart", onStart.calls);
        field("onUpdate", onUpdate.calls);
        field("onComplete", onComplete.calls);
    }

    /// Makes a new tween from the fields.
    void SetTweener();
    /// Lets the tween run, and makes one only when there is none: a stopped one does not start again.
    void Play();
    void Stop();

    void Receive(std::string_view message, std::string_view argument) override;

    float time = 0;
    float delay = 0;
    /// Otherwise the tween waits for `Play`.
    bool playOnAwake = true;
    bool loop = false;
    /// 0 for no end.
    int loopCount = 1;
    LoopType loopType = LoopType::Restart;
    Space space = Space::Self;
    /// Starts from where the node is, and not from `startValue`.
    bool itsLocation = true;
    Vector3 startValue;
    Vector3 endValue;
    CurveType curveType = CurveType::None;
    Ease tweenCurve = Ease::OutQuad;
    Curve animCurve;

    CallList onStart;
    CallList onUpdate;
    /// When it is set, a completed tween is forgotten, so that `Play` makes another.
    CallList onComplete;

protected:
    virtual Tween InitTweener() = 0;
    virtual void ApplyStartValue() = 0;

private:
    void OnEnable() override;
    void OnDisable() override { DropTween(); }
    void DropTween();
    void Complete();

    std::optional<Tween> anim;
};
ENUM_NAMES(GameTweenBase::Space, World, Self)
ENUM_NAMES(GameTweenBase::CurveType, None, TweenCurve, AnimationCurve)

/// Its start value is an anchored position.
class DoMove final : public GameTweenBase {
    Tween InitTweener() override;
    void ApplyStartValue() override { GetNode().SetAnchoredPosition3D(startValue); }
};

/// Turns by `endValue` in its own space, or to it in the world's.
class DoRotation final : public GameTweenBase {
    Tween InitTweener() override;
    void ApplyStartValue() override { GetNode().SetRotation(startValue); }
};

class DoScale final : public GameTweenBase {
    Tween InitTweener() override { return Tweens::Scale(GetNode(), endValue, time); }
    void ApplyStartValue() override { GetNode().SetLocalScale(startValue); }
};

namespace TweenExtensions {

inline Ref<GameTweenBase> GetTween(const Node& target) {
    return target.GetComponent<GameTweenBase>();
}
inline std::vector<Ref<GameTweenBase>> GetTweens(const Node& target) {
    return target.GetComponents<GameTweenBase>();
}

}  // namespace TweenExtensions
