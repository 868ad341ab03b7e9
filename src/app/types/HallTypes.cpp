/*
 * Registers the components of the hall and its popups by string name. `UISet` is a global class
 * while the others sit in `Kestova`, but the strings do not show the difference.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "hall/CanvasScalerAdaptive.h"
#include "hall/UIHall.h"
#include "hall/UIHallRoleTips.h"
#include "hall/popups/UIAccountBinding.h"
#include "hall/popups/UICashRewards.h"
#include "hall/popups/UIExplain.h"
#include "hall/popups/UINewVersionsNotice.h"
#include "hall/popups/UINickName.h"
#include "hall/popups/UISet.h"
#include "hall/popups/UIUserPersonal.h"

void AddHallTypes() {
    using ComponentTypes::Add;
    Add<Kestova::CanvasScalerAdaptive>("CanvasScalerAdaptive");
    // `UIBackups` has no include of its own name, so its declaration depends on one of the other
    // hall headers.
    Add<Kestova::UIBackups>("UIBackups");
    Add<Kestova::UIExplain>("UIExplain");
    Add<Kestova::UIHall>("UIHall");
    Add<Kestova::UIHallRoleTips>("UIHallRoleTips");
    Add<Kestova::UIAccountBinding>("UIAccountBinding");
    Add<Kestova::UICashRewards>("UICashRewards");
    Add<Kestova::UINewVersionsNotice>("UINewVersionsNotice");
    Add<Kestova::UINickName>("UINickName");
    Add<Kestova::UIUserPersonal>("UIUserPersonal");
    Add<UISet>("UISet");
}
