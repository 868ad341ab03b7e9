#pragma once

#include "services/analytics/ICMgr.h"

/// Tells a partner channel every few seconds of game time that the game still runs, and which start of it this is.
class OnLineTime_ForQD final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    void SendToQD() const;

    Ref<InformationCollection::ICMgr> iCMgr;
    InformationCollection::EventValues sendDic;
    float timer = 0;
};
