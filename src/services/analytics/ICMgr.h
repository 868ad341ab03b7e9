#pragma once

#include <map>

#include "engine/Engine.h"

namespace InformationCollection {

/// A mask of analytics backends. Only `QUV`, our own, exists.
enum class IcSdkEnum { All = 0, QUV = 1, AppsFlyer = 2, FacebookAnalytics = 4, TalkingData = 8 };
enum class CurrencyEnum { USD, CNY, EUR };

using EventValues = std::map<std::string, std::string>;

/// What the settings asset of every backend has. Its root element names the backend.
struct ICConfigBase {
    bool isEnabled = false;

    void Fields(auto& field) { field("isEnabled", isEnabled); }
};

/// An analytics backend.
class ICMgrBase {
public:
    virtual ~ICMgrBase() = default;

    virtual IcSdkEnum GetIcSdkEnum() const = 0;
    virtual void SendEvent(const std::string& key) = 0;
    virtual void SendEvent(const std::string& key, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const EventValues& values) = 0;
    virtual void BuyEvent(const std::string& /*commodityName*/, float /*price*/, CurrencyEnum) {}
    virtual void OnUpdate() {}
    virtual void Close() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
};

/// Hands each analytics event to the backends that its mask selects. Nobody learns what became of it.
class ICMgr final : public Component {
public:
    /// The run's one, made on first use with a backend for each settings asset that is enabled.
    static ICMgr& Creat();

    /// Which of a backend's operations takes an event.
    enum class FunctionStructEnum { SendEvent_KEY, SendEvent_KEY_VALUE, SendEvent_DICT, BuyEvent };

    /// One event on its way to the backends: its form, its mask, and what the form needs of the rest.
    struct FunctionStruct {
        FunctionStructEnum form = FunctionStructEnum::SendEvent_KEY;
        IcSdkEnum icSdkEnum = IcSdkEnum::All;
        std::string key;
        std::string value;
        std::string eventName;
        EventValues dict;
        std::string commodityName;
        float price = 0;
        CurrencyEnum currencyEnum = CurrencyEnum::USD;
    };

    void SendEvent(const std::string& key, IcSdkEnum mask) const;
    void SendEvent(const std::string& key, const std::string& value, IcSdkEnum mask) const;
    void SendEvent(const std::string& eventName, const EventValues& values, IcSdkEnum mask) const;
    void BuyEvent(const std::string& commodityName, float price, IcSdkEnum mask, CurrencyEnum currency) const;

    std::vector<std::unique_ptr<ICMgrBase>> ICBases;

private:
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Init();
    /// Hands the event to each backend that its mask selects.
    void FiltrationSdk(const FunctionStruct& event) const;

    static inline Ref<ICMgr> ins;
};

}  // namespace InformationCollection
