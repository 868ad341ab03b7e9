#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddViewTypes();
    AddBallTypes();
    AddPlayerTypes();
    AddRoleTypes();
    AddNetPlayerTypes();
    AddPhysicsTypes();
    AddPopupTypes();
    AddRewardTypes();
    AddLeagueTypes();
    AddMatchScreenTypes();
    AddShopTypes();
    AddHallTypes();
}
