#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddViewTypes();
    AddBallTypes();
    AddPlayerTypes();
    AddPhysicsTypes();
    AddPopupTypes();
    AddMatchScreenTypes();
}
