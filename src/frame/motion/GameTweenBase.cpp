/*
 * Builds a tween from the component's fields, runs it, and passes its start, updates and end on to
 * the listeners. Enabling builds it and disabling drops it; derived classes supply the movement
 * and the way to apply a start value.
 */
#include "frame/motion/GameTweenBase.h"

void GameTweenBase::CallList::Invoke() const {
    // The template's calls run first, then the event's own listeners.
    SendAll(calls);
    (*this)();
}

void GameTweenBase::SetTweener() {
    // Done before the test for a rectangle, so an early return leaves no old tween behind.
    DropTween();
    if (!GetNode().HasRect()) return;
    const Tween tween = InitTweener().SetDelay(delay);
    if (curveType == CurveType::TweenCurve) tween.SetEase(tweenCurve);
    if (curveType == CurveType::AnimationCurve) tween.SetEase(animCurve);
    if (loop && loopCount == 0) loopCount = Tween::Forever;
    if (loop) tween.SetLoops(loopCount, loopType);
    anim = tween.OnUpdate({this, [this] { onUpdate.Invoke(); }}).OnComplete({this, &GameTweenBase::Complete});

    // Has to be added before the Invoke below, which is what applies the start value.
    if (!itsLocation) onStart.AddOnce({this, &GameTweenBase::ApplyStartValue});
    onStart.Invoke();
}

void GameTweenBase::Play() {
    // SetTweener raises onStart itself, so either branch raises it once. It may also make no
    // tween, hence the second test.
    anim ? onStart.Invoke() : SetTweener();
    if (anim) anim->Play();
}

void GameTweenBase::Stop() {
    if (anim && anim->IsPlaying()) anim->Kill();
}

void GameTweenBase::Receive(std::string_view message, std::string_view) {
    if (message == "Play") Play();
    if (message == "Stop") Stop();
}

void GameTweenBase::OnEnable() {
    SetTweener();
    if (anim && !playOnAwake) anim->Pause();
}

void GameTweenBase::DropTween() {
    if (anim) anim->Kill();
    anim.reset();
}

void GameTweenBase::Complete() {
    // Without listeners the finished tween is kept, so a later Play finds it and makes no new one.
    if (!onComplete.IsSet()) return;
    onComplete.Invoke();
    // A listener may have enabled the component anew.
    if (anim && !anim->IsAlive()) anim.reset();
}

Tween DoMove::InitTweener() {
    return (space == Space::Self ? Tweens::MoveLocal : Tweens::Move)(GetNode(), endValue, time);
}

Tween DoRotation::InitTweener() {
    return (space == Space::Self ? Tweens::RotateBy : Tweens::Rotate)(GetNode(), endValue, time);
}
