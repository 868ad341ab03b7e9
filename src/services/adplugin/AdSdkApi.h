#pragma once

#include <memory>
#include <string>

/// The border between the game and an advert plug-in. The game sends on the main thread; the plug-in may answer on any.
namespace AD::Sdk::Api {

/// The base of the interfaces here.
struct Interface {
    virtual ~Interface() = default;
};

struct IAdSdkInitCallbackMessage : Interface {
    virtual void OnSdkInitSucceed(const std::string& msg) = 0;
    virtual void OnSdkInitFailed(const std::string& msg) = 0;
};

/// What every kind of advert reports.
struct IAdSdkCallback : Interface {
    virtual void OnLoadSucceed(const std::string& msg) = 0;
    virtual void OnLoadFailed(const std::string& msg) = 0;
    /// A rewarded video says "true" when the reward was earned.
    virtual void OnClose(const std::string& msg) = 0;
    virtual void OnShowSucceed(const std::string& msg) = 0;
    virtual void OnShowFaile(const std::string& msg) = 0;
};
using IADSdkBannerGet = IAdSdkCallback;
using IADSdkInterstitialGet = IAdSdkCallback;

struct IAdSdkRewardGet : IAdSdkCallback {
    virtual void OnReward(const std::string& rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
};

struct IADSdkBannerSend : Interface {
    virtual void OnLoadTop(const std::string& id, int margin) = 0;
    virtual void OnLoadBottom(const std::string& id, int margin) = 0;
    virtual void OnShow(const std::string& id) = 0;
    virtual void OnCloseAd() = 0;
};

struct IADSdkInterstitialSend : Interface {
    virtual void OnLoad(const std::string& id, int horOrVer) = 0;
    virtual void OnShow(const std::string& id) = 0;
};

struct IAdSdkRewardSend : Interface {
    virtual void OnLoad(const std::string& id, const std::string& rewardName, int rewardAmount,
                        const std::string& userId, int horOrVer) = 0;
    virtual void OnShow(const std::string& id) = 0;
};

/// A platform's plug-in. Each sender answers its own listener only, and not after it has been destroyed.
struct IAdPlugin : Interface {
    virtual void Init(const std::string& appId, const std::string& appName, IAdSdkInitCallbackMessage& listener) = 0;
    virtual std::unique_ptr<IADSdkBannerSend> CreateBanner(IADSdkBannerGet& listener) = 0;
    virtual std::unique_ptr<IADSdkInterstitialSend> CreateInterstitial(IADSdkInterstitialGet& listener) = 0;
    virtual std::unique_ptr<IAdSdkRewardSend> CreateRewardVideo(IAdSdkRewardGet& listener) = 0;
};

}  // namespace AD::Sdk::Api
