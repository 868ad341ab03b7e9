#pragma once

#include "services/analytics/ICMgr.h"

namespace IC::IcQuv {

struct IcQuvConfig : InformationCollection::ICConfigBase {
    int TypeID = 0;
    /// One that begins with "/" is on the game's web host.
    std::string Url;

    void Fields(auto& field) {
        ICConfigBase::Fields(field);
        field("TypeID", TypeID);
        field("Url", Url);
    }
};

/// Our own analytics backend: it posts each event as a scrambled record, and reads no answer.
class IcQuvMgr final : public InformationCollection::ICMgrBase {
public:
    using EventValues = InformationCollection::EventValues;

    /// Announces the device.
    explicit IcQuvMgr(const IcQuvConfig& config);

    InformationCollection::IcSdkEnum GetIcSdkEnum() const override { return InformationCollection::IcSdkEnum::QUV; }
    void SendEvent(const std::string& key) override { Send(key, {}); }
    void SendEvent(const std::string& key, const std::string& value) override { Send(key, {{key, value}}); }
    void SendEvent(const std::string& eventName, const EventValues& values) override { Send(eventName, values); }

private:
    void Send(const std::string& mainKey, const EventValues& values) const;

    int typeID;
    std::string url;
};

}  // namespace IC::IcQuv
