/*
 * Passes a player's touch on to the listener on the collider's own node, and lists ball colliders
 * only in single-game mode.
 */
#include "game/court/KestoCollider.h"

#include "game/GameMgr.h"

namespace Kestova {

void KestoCollider::EnterCollider(std::string_view) {
    if (const auto listener = GetNode().GetComponent<GameEnterCollider>()) listener->EnterCollider(PlayerKey);
}

void KestoSphereCollider::OnStart() {
    const GameMgr& game = GameMgr::Instance();
    if (game.SingleGameMode) game.EXGameData->AddKestoCollider(this);
}

}  // namespace Kestova
