/*
 * Passes a player's touch to the listener on the same node, and enters ball colliders in the live
 * match's list.
 */
#include "game/match/KestoCollider.h"

#include "game/GameMgr.h"

namespace Kestova {

void KestoCollider::EnterCollider(std::string_view) {
    if (const auto listener = GetNode().GetComponent<GameEnterCollider>()) listener->EnterCollider(PlayerKey);
}

void KestoSphereCollider::OnStart() {
    GameMgr::Instance().LiveMatch().AddKestoCollider(this);
}

}  // namespace Kestova
