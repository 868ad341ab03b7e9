/*
 * Runs tweens, which move a value of a target over time. Running owns the states, while a Tween is
 * a weak handle whose calls do nothing once its state has ended. Tweens::Advance steps each state
 * once a frame unless it is paused or its node is held, and Show turns the pass and share into a
 * value for the setter. Ending a tween only marks it; the states are removed at the end of
 * Tweens::Advance.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenState.h"
#include "engine/core/Failure.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// A duration given as a float must not cost a frame more for its rounding.
constexpr double Tolerance = 1e-5;

std::vector<std::shared_ptr<TweenState>>& Running() {
    return PerRun<std::vector<std::shared_ptr<TweenState>>>();
}

std::vector<Ref<const Node>>& Held() {
    return PerRun<std::vector<Ref<const Node>>>();
}

// A target that is neither a node nor a component is never held. Holding a root also covers the
// nodes within it.
bool IsHeld(const Object* target) {
    const auto* node = dynamic_cast<const Node*>(target);
    if (const auto* component = dynamic_cast<const Component*>(target)) node = &component->GetNode();
    return node &&
           std::ranges::any_of(Held(), [node](const Ref<const Node>& root) { return root && node->IsWithin(*root); });
}

// Hands back the same handle even when the tween has ended, so that chained calls go on
// harmlessly.
template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const std::shared_ptr<TweenState> state = handle.lock(); state && state->IsAlive()) change(*state);
    return Tween(handle);
}

}  // namespace

// Without a target the handle is empty. The getter is not called yet: Begin reads the value when
// the delay is over, so changes made until then count.
Tween TweenState::Start(const Object* target, float seconds, Getter get, Setter set, Goal goal) {
    if (!target) return {};
    const std::shared_ptr<TweenState> state = Running().emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->seconds = seconds;
    state->get = std::move(get);
    state->set = std::move(set);
    state->goal = std::move(goal);
    return Tween(state);
}

// Runs once, whether the delay ends, From asks for the start value or Complete comes early.
void TweenState::Begin() {
    if (std::exchange(hasBegun, true)) return;
    from = get();
    to = goal(from);
}

void TweenState::Advance(float delta) {
    elapsed += delta;
    if (delta <= 0 || elapsed + Tolerance < delay) return;
    Begin();
    // The tolerance can let a tween in just before its delay is over, hence the lower limit.
    const double time = std::max(elapsed - delay, 0.0);
    // A duration of 0 or less finishes at once, even with endless passes.
    if (seconds <= 0 || (passes != Tween::Forever && time + Tolerance >= double{seconds} * passes)) return Finish();

    // With 0.5 seconds and a time of 0.75, one pass is done and the share of the next is 0.5.
    const double done = std::floor(time / seconds);
    Show(static_cast<int>(done), static_cast<float>(time / seconds - done));
    if (IsAlive()) onUpdate();
}

// Marked as killed before any call-back, so that a Complete or Kill from inside one finds the
// tween ended and cannot finish it twice.
void TweenState::Finish() {
    Begin();
    isKilled = true;
    // Ends where the last pass ends: with Yoyo and two passes that is pass 1 run backwards, back
    // at the start.
    Show(std::max(passes - 1, 0), 1);
    onUpdate();
    // The setter or onUpdate may have destroyed the target.
    if (target) onComplete();
}

// Swings are offsets from the start value and bypass the ease, the curve and `to`; there must be
// at least two of them. Otherwise a curve takes precedence over the ease, and a way of exactly 1
// sets `to` itself, free of rounding.
void TweenState::Show(int pass, float share) const {
    if (loopType == LoopType::Yoyo && pass % 2 == 1) share = 1 - share;
    if (!swings.empty()) {
        // Five swings and share 0.6 give step 2.4, which is 0.4 of the way from swing 2 to swing
        // 3.
        const float step = (isBackwards ? 1 - share : share) * static_cast<float>(swings.size() - 1);
        const size_t index = std::min(static_cast<size_t>(step), swings.size() - 2);
        return set(from + Lerp(swings[index], swings[index + 1], step - static_cast<float>(index)));
    }
    float way = curve.IsEmpty() ? Evaluate(ease, share) : curve.Evaluate(share);
    if (isBackwards) way = 1 - way;
    // Each finished pass adds the whole distance: from 10 to 14, halfway through pass 2 on a
    // linear ease, way is 2.5 and the value 20.
    if (loopType == LoopType::Incremental) way += static_cast<float>(isBackwards ? -pass : pass);
    set(way == 1 ? to : LerpUnclamped(from, to, way));
}

Tween Tween::SetEase(Ease ease) const {
    return With(state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With(state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(state, [&](TweenState& tween) {
        // Any negative count means endless, and 0 still plays one pass.
        tween.passes = count < 0 ? Forever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With(state, [&](TweenState& tween) { tween.isUnscaled = unscaled; });
}

// Swaps the ends: the target jumps to the goal at once, even before a delay, and then travels back
// to the value it had.
Tween Tween::From() const {
    return With(state, [](TweenState& tween) {
        tween.isBackwards = true;
        tween.Begin();
        tween.Show(0, 0);
    });
}

Tween Tween::OnUpdate(Action action) const {
    return With(state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsAlive() const {
    const std::shared_ptr<TweenState> tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && !state.lock()->isPaused;
}

void Tween::Pause() const {
    With(state, [](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Play() const {
    With(state, [](TweenState& tween) { tween.isPaused = false; });
}

// The value stays where it is and onComplete does not run, unlike with Complete.
void Tween::Kill() const {
    With(state, [](TweenState& tween) { tween.isKilled = true; });
}

void Tween::Complete() const {
    With(state, [](TweenState& tween) { tween.Finish(); });
}

void Tweens::Kill(const Object* target) {
    for (const std::shared_ptr<TweenState>& tween : Running()) {
        // Only marks, because a call-back may get here while Tweens::Advance is going through the
        // list. The match is exact: tweens on a node's components are left alone.
        if (tween->target == target) tween->isKilled = true;
    }
}

void Tweens::Hold(const Node& root) {
    Held().emplace_back(root);
}

void Tweens::LetGo(const Node& root) {
    // Removes every entry for this root, so one call undoes repeated Holds.
    std::erase_if(Held(), [&](const Ref<const Node>& held) { return !held || held.Get() == &root; });
}

// Tweens that a call-back starts wait for the next frame.
void Tweens::Advance() {
    std::erase_if(Held(), [](const Ref<const Node>& held) { return !held; });
    // Goes by index up to the old count because call-backs may append and so move the list's
    // storage. The states themselves stay put on the heap.
    for (size_t index = 0, count = Running().size(); index < count; ++index) {
        TweenState& tween = *Running()[index];
        if (!tween.IsAlive() || tween.isPaused) continue;
        if (!Held().empty() && IsHeld(tween.target.Get())) continue;
        // A tween whose step fails is ended, so that it does not fail again on the next frame.
        if (!Guarded([&] { tween.Advance(tween.isUnscaled ? Time::RealDelta() : Time::Delta()); }))
            tween.isKilled = true;
    }
    std::erase_if(Running(), [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace Engine
