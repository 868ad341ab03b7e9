#include "app/GameTypes.h"

#include "app/GameTables.h"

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
}
