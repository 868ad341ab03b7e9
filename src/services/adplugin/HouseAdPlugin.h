#pragma once

#include "services/adplugin/AdSdkApi.h"

/// The desktop's advert plug-in. It has no network behind it: every load succeeds, and what it shows is an advert for
/// the game itself.
class HouseAdPlugin final : public AD::Sdk::Api::IAdPlugin {
public:
    void Init(const std::string& appId, const std::string& appName,
              AD::Sdk::Api::IAdSdkInitCallbackMessage& listener) override;
    std::unique_ptr<AD::Sdk::Api::IADSdkBannerSend> CreateBanner(AD::Sdk::Api::IADSdkBannerGet& listener) override;
    std::unique_ptr<AD::Sdk::Api::IADSdkInterstitialSend> CreateInterstitial(
        AD::Sdk::Api::IADSdkInterstitialGet& listener) override;
    std::unique_ptr<AD::Sdk::Api::IAdSdkRewardSend> CreateRewardVideo(AD::Sdk::Api::IAdSdkRewardGet& listener) override;
};
