#pragma once

#include "frame/config/CfgAttribute.h"
#include "services/adverts/ADMgr.h"

namespace MKBasic::AD {

/// The units of the network behind the advert plug-in.
struct UnionConfig {
    static constexpr Common::CfgAttribute Cfg{"Assets/Resources/UnionConfig_Android.asset"};

    int iosZone = 0;
    std::string AppID;
    /// The screen's orientation, in the plug-in's code.
    int isHorV = 1;
    std::string appName;
    std::vector<ADStruct> RewardedVideoInfo;
    std::vector<ADStruct> InterstitialInfo;
    std::vector<ADStruct> BannerInfo;

    void Fields(auto& field) {
        field("iosZone", iosZone);
        field("AppID", AppID);
        field("isHorV", isHorV);
        field("appName", appName);
        field("RewardedVideoInfo", RewardedVideoInfo);
        field("InterstitialInfo", InterstitialInfo);
        field("BannerInfo", BannerInfo);
    }
};

/// The network behind the advert plug-in, which it starts. It serves rewarded videos, interstitials and banners.
class ADMgr_Union final : public ADMgr {
public:
    ADMgr_Union();

private:
    std::vector<ADStruct>* GetADInfo(ADType type) override;
    std::shared_ptr<ADBase> MakeAdvert(ADType type) const override;

    UnionConfig adconfig;
};

}  // namespace MKBasic::AD
