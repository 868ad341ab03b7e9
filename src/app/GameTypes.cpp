#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddViewTypes();
    AddBallTypes();
    AddPlayerTypes();
    AddRoleTypes();
    AddPhysicsTypes();
    AddPopupTypes();
    AddMatchScreenTypes();
    AddShopTypes();
    AddHallTypes();
}
