/*
 * Places a shadow model in the court and moves it under the followed node every late frame. The
 * base class does all the work; the derived ones only choose between the court of the networked
 * match and that of the local one.
 */
#include "game/view/GameShadows.h"

#include "game/GameMgr.h"

namespace Kestova {

void GroundShadow::OnCreate() {
    const auto shadow =
        GameMgr::Instance().Assets->TryLoad<Template>("Assets/Games/Kestova/Prefabs/Effect/GameShadows.prefab");
    if (shadow) model = shadow->Instantiate(Court());
}

void GroundShadow::SetData(Ref<Node> followed, float size) {
    target = std::move(followed);
    if (model) model->SetLocalScale(size);
}

// Late, so that it does not trail what tweens move.
void GroundShadow::OnLateFrame() {
    if (!model) return;
    if (!target) return model->DestroyNow();
    const Vector3 above = target->Position();
    // Height is left out, so the shadow stays on the ground while its owner jumps.
    model->SetPosition({above.x, 0, above.z});
}

void GroundShadow::OnDestroy() {
    // The model hangs in the court, not under this node, and would otherwise outlive it.
    if (model) model->Destroy();
}

Ref<Node> GameShadows::Court() const {
    return GameMgr::Instance().NetworkedMatch().ModelRoot();
}

}  // namespace Kestova

Ref<Node> EXName::ExGameShadows::Court() const {
    return Kestova::GameMgr::Instance().LocalMatch().ModelRoot();
}
