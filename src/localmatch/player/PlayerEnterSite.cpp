/*
 * Moves the player a step towards its goal each frame and, once it is close enough, starts the
 * taunt, schedules the game start and removes itself.
 */
#include "localmatch/player/PlayerEnterSite.h"

#include "localmatch/match/GameStateMgr.h"
#include "localmatch/player/PlayerBehaviour.h"

namespace EXName {
namespace {

constexpr float WalkSpeed = 4;
constexpr float ArrivalDistance = 0.2f;
constexpr float TauntSeconds = 3.5f;

}  // namespace

void PlayerEnterSite::OnCreate() {
    player = GetNode().GetComponent<PlayerBehaviour>();
}

Vector3 PlayerEnterSite::GoalPoint() const {
    if (player->ChairType == EPlayerChair::None) return Vector3(0);
    // Half the court is length / 2, so its middle lies at length / 4: a length of 16 gives x = 4
    // or -4.
    const float middle = Kestova::GameConfigMgr::GameData->CommonNumData.length / 4;
    return {middle * player->Side(), PlayerBehaviour::StandingHeight, 0};
}

void PlayerEnterSite::OnFrame() {
    player->OnMoveControl(true, MoveTowards(player->Getpos(), GoalPoint(), WalkSpeed * Time::Delta()), false);
    if (glm::distance(player->Getpos(), GoalPoint()) <= ArrivalDistance) Arrive();
}

void PlayerEnterSite::Arrive() {
    player->OnMoveControl(false, player->Getpos(), false);
    player->ProvocationBehaviour();
    GameStateMgr::Instance().EnterAfter(TauntSeconds, EGameState::GameStart);
    // Without the component OnFrame no longer runs, so the arrival happens once.
    DestroyComponent();
}

}  // namespace EXName
