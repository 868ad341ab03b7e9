/*
 * Waits for the game-over event, then picks one of two clips by comparing the recorded winner with
 * the person's player.
 */
#include "localmatch/player/PlayerSpectator.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/IPlayerBehaviour.h"

namespace EXName {

void PlayerSpectator::OnStart() {
    if (!animator) animator = GetNode().GetComponentInChildren<Animator>();
    EventManager::RegisterEvent(EventKey::Game_State_GameOverAnim, {this, &PlayerSpectator::React});
}

void PlayerSpectator::React() {
    // The winner is read when the event arrives, so it has to be recorded before that.
    const MiniKestovaData& match = *Kestova::GameMgr::Instance().EXGameData;
    animator->Play(match.CurWinGamePlayer == match.my.Get() ? "shengli" : "shibai");
}

}  // namespace EXName
