#include "app/GameTypes.h"

#include "app/Wiring.h"

void AddGameTypes() {
    // The hooks come first: a component may use them as soon as it is made.
    WireRunServices();
    WireGameRoot();
    WireRootParts();
    WireProfile();
    WireTuning();
    WireGameTables();
    WireMatchHooks();
    AddFrameTypes();
    AddDataTypes();
    AddServiceTypes();
    AddViewTypes();
    AddBallTypes();
    AddPlayerTypes();
    AddRoleTypes();
    AddNetPlayerTypes();
    AddNetMatchTypes();
    AddPhysicsTypes();
    AddPopupTypes();
    AddLoginTypes();
    AddLanTypes();
    AddRewardTypes();
    AddLeagueTypes();
    AddGrowthTypes();
    AddDevToolTypes();
    AddMatchScreenTypes();
    AddShopTypes();
    AddPrivateRoomTypes();
    AddHallTypes();
    AddTutorialTypes();
}
