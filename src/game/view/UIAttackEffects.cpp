#include "game/view/UIAttackEffects.h"

namespace Kestova {

void UIAttackEffects::PlayeOneEffect(EColliderType type) {
    // Hidden first, since a pop-up plays when it is shown.
    for (const Ref<Node>& grade : {bad, good, prefect, miss}) grade->SetActive(false);
    prefect->SetActive(type == EColliderType::perfect);
    bad->SetActive(type == EColliderType::bad);
    miss->SetActive(type == EColliderType::miss);
}

}  // namespace Kestova
