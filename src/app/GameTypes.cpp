#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddPlayerTypes();
    AddPhysicsTypes();
    AddPopupTypes();
}
