/*
 * Counts the starts of the game in the settings store and sends that number with each periodic
 * sign of life. OnStart prepares the values once, and OnFrame sends them unchanged.
 */
#include "services/analytics/OnLineTime_ForQD.h"

#include "engine/platform/SettingsStore.h"

namespace {

/// In seconds.
constexpr int timerCD = 10;
constexpr const char* StartCounterKey = "DrawID_ForQD";

}  // namespace

void OnLineTime_ForQD::OnStart() {
    iCMgr = InformationCollection::ICMgr::Creat();
    SettingsStore& settings = SettingsStore::Current();
    // The first start finds no counter, reports 1 and stores 2, which the second start then
    // reports.
    const int drawID = settings.GetInt(StartCounterKey, 1);
    sendDic = {{"DrawID", std::to_string(drawID)}, {"OnlineTime", std::to_string(timerCD)}};
    settings.SetInt(StartCounterKey, drawID + 1);
}

void OnLineTime_ForQD::OnFrame() {
    timer += Time::Delta();
    if (timer < timerCD) return;
    SendToQD();
    // Time beyond the limit is dropped: a report at 10.2 seconds is followed by a full new wait of
    // 10.
    timer = 0;
}

void OnLineTime_ForQD::SendToQD() const {
    iCMgr->SendEvent("Public_OnlineTime_XK", sendDic, InformationCollection::IcSdkEnum::QUV);
}
