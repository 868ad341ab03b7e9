#include "app/GameTypes.h"

void AddGameTypes() {
    AddFrameTypes();
    AddDataTypes();
    AddPhysicsTypes();
    AddPopupTypes();
    AddMatchScreenTypes();
}
