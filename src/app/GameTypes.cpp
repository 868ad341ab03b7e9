#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddViewTypes();
    AddPlayerTypes();
    AddPhysicsTypes();
    AddPopupTypes();
    AddMatchScreenTypes();
}
