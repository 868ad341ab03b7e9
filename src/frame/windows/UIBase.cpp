/*
 * Holds what windows share: closing through the manager, a sorting depth of their own, and two
 * opening animations.
 */
#include "frame/windows/UIBase.h"

#include "engine/ui/Canvas.h"
#include "frame/windows/UIMgr.h"

namespace MKBasic::UI {
namespace {

constexpr float PopStartScale = 0.75f;
constexpr float PopSeconds = 0.25f;
constexpr float FadeSeconds = 0.35f;

}  // namespace

void UIBase::Init(UIMgr& manager) {
    mgr = manager;
}

void UIBase::Close() {
    if (mgr) {
        mgr->Close(GUID);
    } else {
        // Without a manager there is no number to close by, so the wish is kept until UIMgr::Open
        // has registered the window.
        closedBeforeOpening = true;
    }
}

void UIBase::SetChangeDepth() {
    // A WindowUI window of depth 100 gets no canvas here; one of depth 150 gets sort order 150.
    if (UIDepth() != static_cast<int>(UIType())) GetNode().GetOrAddComponent<Canvas>()->sortOrder = UIDepth();
}

Tween UIBase::PlayScaleAnim(const Ref<Node>& root, float animTime) {
    root->SetLocalScale(PopStartScale);
    return Tweens::Scale(root, 1.0f, animTime == 0 ? PopSeconds : animTime).SetEase(Ease::OutBack);
}

Tween UIBase::PlayFadeAnim(const Ref<CanvasGroup>& group, float animTime) {
    // An older fade still running would go on writing to the same alpha.
    Tweens::Kill(group);
    group->alpha = 0;
    return Tweens::Fade(group, 1, animTime == 0 ? FadeSeconds : animTime);
}

}  // namespace MKBasic::UI
