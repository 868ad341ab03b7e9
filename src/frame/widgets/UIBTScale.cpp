/*
 * Runs two tweens in a row on each press, down to a share of the scale read at creation and back
 * up to it.
 */
#include "frame/widgets/UIBTScale.h"

namespace {

constexpr float DuckedShare = 0.25f;

}  // namespace

void UIBTScale::OnCreate() {
    if (!rectTransform && GetNode().HasRect()) rectTransform = GetNode();
    if (rectTransform) initScale = rectTransform->LocalScale();
}

void UIBTScale::OnPointer(PointerAction, const PointerEvent&) {
    if (!rectTransform) return;
    anim.Kill();
    // A press during the animation would otherwise start from a half-shrunk size.
    rectTransform->SetLocalScale(initScale);
    anim = Tweens::Scale(rectTransform, initScale * DuckedShare, inTime).OnComplete({this, &UIBTScale::SpringBack});
}

void UIBTScale::SpringBack() {
    anim = Tweens::Scale(rectTransform, initScale, outTime).SetEase(Ease::OutBack);
}
