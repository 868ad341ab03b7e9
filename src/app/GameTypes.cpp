#include "app/GameTypes.h"

#include "app/GameTables.h"
#include "app/MatchHooks.h"

void AddGameTypes() {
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
    AddGameTables();
    // Every host that names the types plays matches, and so needs their hooks too.
    FillMatchHooks();
}
