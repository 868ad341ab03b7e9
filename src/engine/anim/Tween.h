#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"

namespace Engine {

class AudioSource;
class CanvasGroup;
class Drawable;
class Image;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

/// A handle to a running change of one value. The change takes its start value when its delay is over, eases out
/// (`OutQuad`) on scaled time unless told otherwise, and dies with its target. Calls on a dead one do nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all; a yoyo's way back is a pass.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// Jumps to the end value now and runs back to the present one.
    Tween From() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Leaves the value where it is and calls nothing.
    void Kill() const;
    /// Jumps to the end and calls back.
    void Complete() const;

private:
    friend struct TweenState;

    std::weak_ptr<TweenState> state;
};

struct Shake {
    float seconds = 0.5f;
    float strength = 1;
    /// Swings per second.
    int vibrato = 10;
    /// Degrees by which a swing may stray from the way straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Starts tweens. The first argument is the target; an empty one gives a dead tween.
namespace Tweens {

Tween Move(const Ref<Node>& node, Vector3 to, float seconds);
Tween MoveX(const Ref<Node>& node, float to, float seconds);
Tween MoveY(const Ref<Node>& node, float to, float seconds);
Tween MoveLocal(const Ref<Node>& node, Vector3 to, float seconds);
Tween MoveLocalX(const Ref<Node>& node, float to, float seconds);
Tween MoveLocalY(const Ref<Node>& node, float to, float seconds);
Tween MoveAnchored(const Ref<Node>& node, Vector2 to, float seconds);
Tween MoveAnchoredX(const Ref<Node>& node, float to, float seconds);
Tween MoveAnchoredY(const Ref<Node>& node, float to, float seconds);
Tween Scale(const Ref<Node>& node, Vector3 to, float seconds);
Tween Scale(const Ref<Node>& node, float to, float seconds);
/// To world angles, by the shortest way.
Tween Rotate(const Ref<Node>& node, Vector3 to, float seconds);
/// Adds to the local angles, however many turns that makes.
Tween RotateBy(const Ref<Node>& node, Vector3 angles, float seconds);
Tween SizeDelta(const Ref<Node>& node, Vector2 to, float seconds);
Tween ShakePosition(const Ref<Node>& node, Shake shake);
Tween ShakeScale(const Ref<Node>& node, Shake shake);

Tween Fade(const Ref<Drawable>& drawable, float to, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float to, float seconds);
Tween Tint(const Ref<Drawable>& drawable, Color to, float seconds);
Tween Fill(const Ref<Image>& image, float to, float seconds);
Tween Volume(const Ref<AudioSource>& source, float to, float seconds);
Tween Value(const Ref<Object>& owner, float from, float to, float seconds, Callback<float> set);

/// Kills the tweens of this very target: a node's do not include those of its image.
void Kill(const Object* target);

/// Stops the clock of the tweens of `root`, of the nodes below it and of their components, until `LetGo`: a window
/// that is kept out of sight for a few frames starts its entrance once it is shown.
void Hold(const Node& root);
void LetGo(const Node& root);

/// For the frame loop.
void Advance();

}  // namespace Tweens
}  // namespace Engine
