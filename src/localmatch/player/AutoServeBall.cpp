#include "localmatch/player/AutoServeBall.h"

#include "game/view/UIWite.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/PlayerBehaviour.h"

namespace EXName {

void AutoServeBall::OnCreate() {
    player = GetNode().GetComponent<PlayerBehaviour>();
    UIWite::Show(player->ChairType, Kestova::MatchData::AutoServeSeconds);
    Run(ServeAfterCountdown());
}

void AutoServeBall::OnFrame() {
    if (player->GameData->IsServeBall) DestroyComponent();
}

// It keeps asking, since a server who is knocked down or in mid-ultimate cannot serve just then.
Routine AutoServeBall::ServeAfterCountdown() {
    co_await Seconds(Kestova::MatchData::AutoServeSeconds);
    while (GameStateMgr::Instance().GameState() == EGameState::GameStart && !player->GameData->IsServeBall) {
        player->OnAttack();
        co_await NextFrame();
    }
}

}  // namespace EXName
