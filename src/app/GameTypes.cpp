#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddViewTypes();
    AddPhysicsTypes();
    AddPopupTypes();
}
