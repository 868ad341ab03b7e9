#pragma once

#include "frame/patterns/Singletion.h"
#include "services/wire/WebMessages.h"

namespace MKBasic::Common {
class NetMgr;
}

/// What the game asks the web side once, as it starts, and the answers for as long as it runs.
class HallConnect final : public MKBasic::Common::Singletion<HallConnect> {
public:
    ~HallConnect() override;

    void RequestData() const;
    static std::string CurVersion();

    ResponseExchangeCodeSwitch hallSwitch;
    /// Its `Now` is a date and its `week` a day: no other answer is kept.
    std::optional<NowTime> nowTime;
    std::optional<::Aannouncement> Aannouncement;

private:
    void Init() override;

    void OnHallSwitch(const ResponseExchangeCodeSwitch& answer) { hallSwitch = answer; }
    void OnNowTime(const NowTime& answer);
    void OnAannouncement(const ::Aannouncement& answer) { Aannouncement = answer; }

    Ref<MKBasic::Common::NetMgr> channel;
};
