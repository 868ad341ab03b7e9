/*
 * Registers the computer-controlled players, the spectator and two animation components. The bare
 * "PlayerSpectator" is the `EXName` class; the `Kestova` one is registered with its prefix.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "game/view/MiniAnimEventFind.h"
#include "localmatch/ai/PlayerAIControl.h"
#include "localmatch/ai/PlayerAIControl2.h"
#include "localmatch/player/PlayerSpectator.h"

void AddPlayerTypes() {
    using ComponentTypes::Add;
    Add<Kestova::MiniAnimEventFind>("MiniAnimEventFind");
    Add<Kestova::PlayerSkeletonSeries>("PlayerSkeletonSeries");
    Add<EXName::PlayerAIControl>("PlayerAIControl");
    Add<EXName::PlayerAIControl2>("PlayerAIControl2");
    Add<EXName::PlayerSpectator>("PlayerSpectator");
}
