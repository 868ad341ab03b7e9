#pragma once

#include <atomic>
#include <functional>

#include "services/adplugin/AdSdkApi.h"

/// The game's side of the advert plug-in. Its events are raised on the plug-in's thread, so they are set before the
/// first request and left alone afterwards.
namespace Marrik::Ad::Union {

namespace Api = ::AD::Sdk::Api;

/// The run's plug-in, and whether it has started.
class AdMgr final : public Api::IAdSdkInitCallbackMessage {
public:
    AdMgr();
    static AdMgr& Instance();

    /// Does nothing once the plug-in has confirmed an earlier call.
    void Initialize(const std::string& appId, const std::string& appName);

    std::atomic<bool> IsInitialized = false;
    std::function<void()> onSdkInitSucceed;
    std::function<void(std::string)> onSdkInitFailed;
    /// The house adverts, unless the host puts another in before the first use.
    std::unique_ptr<Api::IAdPlugin> plugin;

private:
    void OnSdkInitSucceed(const std::string& msg) override;
    void OnSdkInitFailed(const std::string& msg) override;
};

/// Turns the plug-in's call-backs into events.
class AdCentre : protected Api::IAdSdkRewardGet {
public:
    /// With whether a reward was earned.
    std::function<void(bool)> onClose;
    std::function<void()> onLoadSucceed;
    std::function<void(std::string)> onLoadFailed;
    std::function<void()> onShowSucceed;
    std::function<void(std::string)> onShowFaile;
    std::function<void()> onReward;

protected:
    /// When the plug-in has not started, the load has failed.
    bool MayLoad();

private:
    void OnLoadSucceed(const std::string& msg) override;
    void OnLoadFailed(const std::string& msg) override;
    void OnClose(const std::string& msg) override;
    void OnShowSucceed(const std::string& msg) override;
    void OnShowFaile(const std::string& msg) override;
    void OnReward(const std::string& rewardVerify, int rewardAmount, const std::string& rewardName) override;
};

class BannerCentre final : public AdCentre {
public:
    void OnLoadTop(const std::string& id, int margin);
    void OnLoadBottom(const std::string& id, int margin);
    void OnShow(const std::string& id) { m_send->OnShow(id); }
    void OnCloseAd() { m_send->OnCloseAd(); }

private:
    std::unique_ptr<Api::IADSdkBannerSend> m_send = AdMgr::Instance().plugin->CreateBanner(*this);
};

class InterstitialCentre final : public AdCentre {
public:
    void OnLoad(const std::string& id, int horOrVer);
    void OnShow(const std::string& id) { m_send->OnShow(id); }

private:
    std::unique_ptr<Api::IADSdkInterstitialSend> m_send = AdMgr::Instance().plugin->CreateInterstitial(*this);
};

class RewardVideoCentre final : public AdCentre {
public:
    void OnLoad(const std::string& id, const std::string& rewardName, int rewardAmount, const std::string& userId,
                int horOrVer);
    void OnShow(const std::string& id) { m_send->OnShow(id); }

private:
    std::unique_ptr<Api::IAdSdkRewardSend> m_send = AdMgr::Instance().plugin->CreateRewardVideo(*this);
};

}  // namespace Marrik::Ad::Union
