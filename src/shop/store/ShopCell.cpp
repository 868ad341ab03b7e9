#include "shop/store/ShopCell.h"

namespace {

constexpr float LaterFadeSeconds = 0.25f;

}  // namespace

void ShopCell::OnCreate() {
    uIShop = GetNode().GetComponentInParent<Kestova::UIShop>();
}

// Not before it has started, so that the change of tab which made the cell does not cut its first fade short.
void ShopCell::OnStart() {
    EventManager::RegisterEvent(EventKey::UIShop_OnItemViewChange, {this, &ShopCell::OnItemViewChange});
}

void ShopCell::ShowNewRow() {
    if (std::exchange(isPlayFadeAnim, false)) PlayOneFadeAnim();
    OnRenderer();
}

void ShopCell::OnItemViewChange() {
    if (!IsActiveAndEnabled()) return;
    PlayOneFadeAnim();
    OnRenderer();
}

void ShopCell::PlayOneFadeAnim() {
    const Ref<CanvasGroup> group = GetNode().GetComponent<CanvasGroup>();
    Tweens::Kill(group);
    group->alpha = 0;
    Tweens::Fade(group, 1, std::exchange(fadeSeconds, LaterFadeSeconds));
}
