/*
 * Builds each kind of tween by handing `TweenState::Start` a target, a duration, a getter, a
 * setter and a goal. The public functions are thin: most pick one of a node's properties or a
 * number inside a component and go through `Change`, `ChangeAxis` or `ChangeNumber`. Values of
 * every shape travel as a `Vector4`, with a lone number in x. The goal is a function of the start
 * value, so relative targets such as turns are worked out from where the value really starts.
 * Shakes take one more step and fill in the state's swings after the start.
 */
#include "engine/anim/TweenState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {
namespace {

/// One of a node's vectors.
struct Property {
    // Plain function pointers, which lambdas without captures turn into; a `Property` is thus two
    // pointers that the closures below can copy freely.
    Vector3 (*get)(const Node&);
    void (*set)(Node&, Vector3);
};

constexpr Property World{[](const Node& node) { return node.Position(); },
                         [](Node& node, Vector3 value) { node.SetPosition(value); }};
constexpr Property Local{[](const Node& node) { return node.LocalPosition(); },
                         [](Node& node, Vector3 value) { node.SetLocalPosition(value); }};
// Has only two axes, so it is padded with a z of 0 to fit the shape the other properties share.
constexpr Property Anchored{[](const Node& node) { return Vector3(node.AnchoredPosition(), 0); },
                            [](Node& node, Vector3 value) { node.SetAnchoredPosition(value); }};
constexpr Property LocalScale{[](const Node& node) { return node.LocalScale(); },
                              [](Node& node, Vector3 value) { node.SetLocalScale(value); }};
constexpr Property WorldAngles{[](const Node& node) { return node.Rotation(); },
                               [](Node& node, Vector3 value) { node.SetRotation(value); }};
constexpr Property LocalAngles{[](const Node& node) { return node.LocalRotation(); },
                               [](Node& node, Vector3 value) { node.SetLocalRotation(value); }};
constexpr Property Size{[](const Node& node) { return Vector3(node.SizeDelta(), 0); },
                        [](Node& node, Vector3 value) { node.SetSizeDelta(value); }};

// A goal that ignores the start value.
TweenState::Goal Fixed(Vector4 to) {
    return [to](Vector4) { return to; };
}

// The closures hold the bare node pointer, so they may run only while the node lives; that is what
// the target given to `Start` is for. An empty node passes through here untouched, since nothing
// reads it before a closure is called.
Tween Change(Node* node, Property property, float seconds, TweenState::Goal goal) {
    return TweenState::Start(
        node, seconds, [=] { return Vector4(property.get(*node), 0); },
        [=](Vector4 value) { property.set(*node, value); }, std::move(goal));
}

/// Leaves the other axes to whatever else moves them.
Tween ChangeAxis(Node* node, Property property, int axis, float to, float seconds) {
    // Reads the whole vector anew at each step. With a copy taken at the start, a `MoveX` would
    // keep putting back the old y and undo a `MoveY` running on the same node.
    const auto set = [=](Vector4 value) {
        Vector3 whole = property.get(*node);
        whole[axis] = value.x;
        property.set(*node, whole);
    };
    return TweenState::Start(
        node, seconds, [=] { return Vector4(property.get(*node)[axis]); }, set, Fixed(Vector4(to)));
}

// `number` must be a field of `target`, so that both go at the same time. The lambdas capture it
// by reference, which binds to that field and not to this call's frame; the other parameters must
// not be captured this way, for they end with the call.
Tween ChangeNumber(const Object* target, float& number, float to, float seconds) {
    return TweenState::Start(
        target, seconds, [&] { return Vector4(number); }, [&](Vector4 value) { number = value.x; }, Fixed(Vector4(to)));
}

/// Each swing goes roughly back through the middle, and the first and the last are none.
std::vector<Vector4> DrawSwings(const Shake& shake) {
    // With the defaults, 10 swings a second for 0.5 seconds give a count of 5. At least 2 are
    // needed to have one real swing between the two still ends.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * shake.seconds));
    // One more than the count, all zero: entries 0 and `count` stay so, which makes the shake
    // begin and end at the start value.
    std::vector<Vector4> swings(count + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int index = 1; index < count; ++index) {
        // For a count of 5 the swings 1 to 4 get 1, 0.8, 0.6 and 0.4 of the strength.
        const float left = shake.fadeOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(count) : 1;
        const float radians = angle * DegreesToRadians;
        swings[index] = Vector4(std::cos(radians), std::sin(radians), 0, 0) * shake.strength * left;
        // Half a turn points straight back; with a randomness of 90 the next swing lies 90 to 270
        // degrees on from this one.
        angle += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return swings;
}

Tween StartShake(Node* node, Property property, const Shake& shake) {
    // The goal is the start value itself, so the swings alone make the movement.
    Tween tween = Change(node, property, shake.seconds, std::identity());
    // An empty node has given a dead tween, whose state `Of` could not dereference.
    if (node) TweenState::Of(tween).swings = DrawSwings(shake);
    return tween;
}

}  // namespace

Tween Move(const Ref<Node>& node, Vector3 to, float seconds) {
    return Change(node, World, seconds, Fixed({to, 0}));
}

Tween MoveX(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, World, 0, to, seconds);
}

Tween MoveY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, World, 1, to, seconds);
}

Tween MoveLocal(const Ref<Node>& node, Vector3 to, float seconds) {
    return Change(node, Local, seconds, Fixed({to, 0}));
}

Tween MoveLocalX(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, Local, 0, to, seconds);
}

Tween MoveLocalY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, Local, 1, to, seconds);
}

Tween MoveAnchored(const Ref<Node>& node, Vector2 to, float seconds) {
    return Change(node, Anchored, seconds, Fixed({to, 0, 0}));
}

Tween MoveAnchoredX(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, Anchored, 0, to, seconds);
}

Tween MoveAnchoredY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, Anchored, 1, to, seconds);
}

Tween Scale(const Ref<Node>& node, Vector3 to, float seconds) {
    return Change(node, LocalScale, seconds, Fixed({to, 0}));
}

Tween Scale(const Ref<Node>& node, float to, float seconds) {
    return Scale(node, Vector3(to), seconds);
}

Tween Rotate(const Ref<Node>& node, Vector3 to, float seconds) {
    return Change(node, WorldAngles, seconds, [to](Vector4 angles) {
        // `std::remainder` gives the nearest difference, from -180 to 180. From 350 to 10 it turns
        // -340 into 20, so the angle runs on to 370 instead of back through 180.
        for (int axis = 0; axis < 3; ++axis) angles[axis] += std::remainder(to[axis] - angles[axis], 360.0f);
        return angles;
    });
}

Tween RotateBy(const Ref<Node>& node, Vector3 angles, float seconds) {
    // No wrapping here: 720 added to a start of 30 ends at 750, two full turns on.
    return Change(node, LocalAngles, seconds, [angles](Vector4 from) { return from + Vector4(angles, 0); });
}

Tween SizeDelta(const Ref<Node>& node, Vector2 to, float seconds) {
    return Change(node, Size, seconds, Fixed({to, 0, 0}));
}

Tween ShakePosition(const Ref<Node>& node, Shake shake) {
    return StartShake(node, Local, shake);
}

Tween ShakeScale(const Ref<Node>& node, Shake shake) {
    return StartShake(node, LocalScale, shake);
}

Tween Fade(const Ref<Drawable>& drawable, float to, float seconds) {
    // Checked here because binding the reference to the alpha already goes through the pointer,
    // before `Start` sees the target.
    return drawable ? ChangeNumber(drawable, drawable->color.a, to, seconds) : Tween();
}

Tween Fade(const Ref<CanvasGroup>& group, float to, float seconds) {
    return group ? ChangeNumber(group, group->alpha, to, seconds) : Tween();
}

Tween Tint(const Ref<Drawable>& drawable, Color to, float seconds) {
    // Needs no check for an empty drawable, since it is looked into only when the closures run.
    const auto get = [=] {
        return Vector4(drawable->color.r, drawable->color.g, drawable->color.b, drawable->color.a);
    };
    const auto set = [=](Vector4 value) { drawable->color = {value.x, value.y, value.z, value.w}; };
    return TweenState::Start(drawable, seconds, get, set, Fixed({to.r, to.g, to.b, to.a}));
}

Tween Fill(const Ref<Image>& image, float to, float seconds) {
    return image ? ChangeNumber(image, image->fill, Clamp01(to), seconds) : Tween();
}

Tween Volume(const Ref<AudioSource>& source, float to, float seconds) {
    return source ? ChangeNumber(source, source->volume, to, seconds) : Tween();
}

Tween Value(const Ref<Object>& owner, float from, float to, float seconds, Callback<float> set) {
    // The start value is the given `from`, whatever the owner holds; the owner only decides how
    // long the tween lives.
    return TweenState::Start(
        owner, seconds, [from] { return Vector4(from); }, [set](Vector4 value) { set(value.x); }, Fixed(Vector4(to)));
}

}  // namespace Engine::Tweens
