/*
 * Registers the components around outside services: cash rewards, online time, analytics and house
 * adverts. `PXSDK` is left out of the name "PXMgr".
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "services/adplugin/UIHouseAdvert.h"
#include "services/analytics/OnLineTime_ForQD.h"
#include "services/analytics/PXMgr.h"
#include "services/web/CashRewardsConnect.h"

void AddServiceTypes() {
    using ComponentTypes::Add;
    Add<CashRewardsConnect>("CashRewardsConnect");
    Add<OnLineTime_ForQD>("OnLineTime_ForQD");
    Add<PXSDK::PXMgr>("PXMgr");
    Add<UIHouseAdvert>("UIHouseAdvert");
}
