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
    AddMatchScreenTypes();
    AddShopTypes();
    AddHallTypes();
}
