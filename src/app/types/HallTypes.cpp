#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "hall/CanvasScalerAdaptive.h"
#include "hall/UIHall.h"
#include "hall/UIHallRoleTips.h"
#include "hall/popups/UIExplain.h"

void AddHallTypes() {
    using ComponentTypes::Add;
    Add<Kestova::CanvasScalerAdaptive>("CanvasScalerAdaptive");
    Add<Kestova::UIBackups>("UIBackups");
    Add<Kestova::UIExplain>("UIExplain");
    Add<Kestova::UIHall>("UIHall");
    Add<Kestova::UIHallRoleTips>("UIHallRoleTips");
}
