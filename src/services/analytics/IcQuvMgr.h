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

/// The names under which the first event tells of the device.
namespace IcQuvConst {
inline constexpr const char* PhoneModel = "PhoneModel";
inline constexpr const char* SystemBuild = "SystemBuild";
inline constexpr const char* TeleOperators = "TeleOperators";
inline constexpr const char* GameLogin = "GameLogin";
}  // namespace IcQuvConst

/// Posts the records of our own analytics, scrambled, to where the settings say, and reads no answer.
class IcQuvMessage {
public:
    using EventValues = InformationCollection::EventValues;

    /// Keeps both for the run, and announces the device.
    static void Init(int typeID, const std::string& url);
    static void Send(const std::string& mainKey, const std::string& subKey, const EventValues& values);

private:
    struct Destination {
        int typeID = 0;
        std::string url;
    };
    static Destination& Stored() { return Engine::PerRun<Destination>(); }
};

/// Our own analytics backend. A value is sent under its own key.
class IcQuvMgr final : public InformationCollection::ICMgrBase {
public:
    using EventValues = InformationCollection::EventValues;

    explicit IcQuvMgr(const IcQuvConfig& config) { Init(config); }

    InformationCollection::IcSdkEnum GetIcSdkEnum() const override { return InformationCollection::IcSdkEnum::QUV; }
    void SendEvent(const std::string& key) override { IcQuvMessage::Send(key, {}, {}); }
    void SendEvent(const std::string& key, const std::string& value) override {
        IcQuvMessage::Send(key, {}, {{key, value}});
    }
    void SendEvent(const std::string& eventName, const EventValues& values) override {
        IcQuvMessage::Send(eventName, {}, values);
    }

private:
    static void Init(const IcQuvConfig& config);
};

}  // namespace IC::IcQuv
