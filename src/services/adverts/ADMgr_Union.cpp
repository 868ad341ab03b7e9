/*
 * Connects the advert manager to the plug-in: it reads the network's configuration, starts the
 * plug-in with it and makes the adverts that the network serves. Each load gives an advert a new
 * facade, and its listeners are set as soon as the facade is made. The plug-in's answers go
 * through the synchronization context to the main thread, where they drive the state kept in
 * ADBase. The listeners hold their advert weakly, so an advert has to be owned by a shared_ptr
 * before it loads.
 */
#include "services/adverts/ADMgr_Union.h"

#include "engine/assets/FieldReader.h"
#include "services/adplugin/AdCentres.h"
#include "services/adverts/MSynchronizationContext.h"

namespace MKBasic::AD {
namespace {

using namespace Marrik::Ad::Union;

/// A listener for the plug-in's thread. It does `work` on the main thread, if the advert is still there by then.
template <class Work>
auto OnMainThread(ADBase& advert, Work work) {
    // The context is looked up here, while still on the main thread, because Instance may not be
    // called from the plug-in's thread. The arguments are taken by value, so they outlive the
    // plug-in's call while the work waits in the queue.
    return [&context = MSynchronizationContext::Instance(), target = advert.weak_from_this(), work](auto... args) {
        context.Post([target, work, args...] {
            // The locked pointer keeps the advert alive until the work returns, even if the work
            // drops the last other reference to it.
            if (const std::shared_ptr<ADBase> alive = target.lock()) work(*alive, args...);
        });
    };
}

void Subscribe(ADBase& advert, AdCentre& centre) {
    centre.onLoadSucceed = OnMainThread(advert, [](ADBase& self) { self.OnLoadOver({}); });
    // An empty text would pass for success.
    centre.onLoadFailed = OnMainThread(
        advert, [](ADBase& self, const std::string& error) { self.OnLoadOver(error.empty() ? "LoadFail" : error); });
    centre.onShowSucceed = OnMainThread(advert, std::mem_fn(&ADBase::OnShow));
    centre.onShowFaile = OnMainThread(advert, std::mem_fn(&ADBase::OnShowFail));
    // Result and close travel as one piece of work, so nothing else from the queue can run between
    // them, and the result is out before the advert closes.
    centre.onClose = OnMainThread(advert, [](ADBase& self, bool isEarned) {
        self.PlayResult(isEarned);
        self.OnClose();
    });
}

/// An advert of some kind that talks to the plug-in through a facade of its own.
template <class Kind, class Centre>
class UnionAdvert : public Kind {
public:
    explicit UnionAdvert(int orientation) : isHorV(orientation) {}

protected:
    // Replaces the facade of an earlier load, and its listeners with it. LoadInner and PlayInner
    // dereference the facade without a test, so this has to run before them.
    void OnLoadBefore() override { Subscribe(*this, centre.emplace()); }
    // The base unloads while the facade still exists. After the reset the advert needs another
    // OnLoadBefore before it can load or play.
    void OnUnLoad() override {
        Kind::OnUnLoad();
        centre.reset();
    }
    void PlayInner() override { centre->OnShow(this->Id()); }

    std::optional<Centre> centre;
    int isHorV;
};

class ADRewardedVideo_Union final : public UnionAdvert<ADRewardedVideo, RewardVideoCentre> {
    using UnionAdvert::UnionAdvert;

    // The plug-in wants these, but the game decides on the reward by itself.
    static constexpr int RewardAmount = 3;
    void LoadInner() override { centre->OnLoad(Id(), "金币", RewardAmount, "user123", isHorV); }

    void PlayInner() override {
        Log::Info("ADRewardedVideo_Unionp:" + Id());
        UnionAdvert::PlayInner();
    }
};

class ADInterstitial_Union final : public UnionAdvert<ADInterstitial, InterstitialCentre> {
    using UnionAdvert::UnionAdvert;

    void LoadInner() override { centre->OnLoad(Id(), isHorV); }

    void PlayInner() override {
        Log::Info("ADInterstitial_Unionp:" + Id());
        UnionAdvert::PlayInner();
    }
};

class ADBanner_Union final : public UnionAdvert<ADBanner, BannerCentre> {
public:
    explicit ADBanner_Union(int orientation) : UnionAdvert(orientation) {
        minSwithDur = std::numeric_limits<float>::max();
    }

private:
    // The unit's isTop picks the edge anew at each load. The orientation plays no part for a
    // banner.
    void LoadInner() override { Unit().isTop ? centre->OnLoadTop(Id(), 0) : centre->OnLoadBottom(Id(), 0); }
};

}  // namespace

// The configuration is read in the initializer list, so AppID and appName are filled by the time
// the body starts the plug-in with them.
ADMgr_Union::ADMgr_Union()
    : ADMgr(ADMgrType::Union), adconfig(*ReadRecord<UnionConfig>(std::string(UnionConfig::Cfg.path))) {
    AdMgr::Instance().Initialize(adconfig.AppID, adconfig.appName);
}

// The pointer leads into adconfig itself: it lasts as long as this manager, and a change made
// through it changes the configuration held here. Kinds that the network does not serve, such as
// Native, get null.
std::vector<ADStruct>* ADMgr_Union::GetADInfo(ADType type) {
    switch (type) {
        case ADType::RewardedVideo: return &adconfig.RewardedVideoInfo;
        case ADType::Interstitial: return &adconfig.InterstitialInfo;
        case ADType::Banner: return &adconfig.BannerInfo;
        default: return nullptr;
    }
}

// Has to cover the same kinds as GetADInfo. make_shared matters, because weak_from_this yields an
// empty pointer for an object that no shared_ptr owns, and every listener would then do nothing.
std::shared_ptr<ADBase> ADMgr_Union::MakeAdvert(ADType type) const {
    switch (type) {
        case ADType::RewardedVideo: return std::make_shared<ADRewardedVideo_Union>(adconfig.isHorV);
        case ADType::Interstitial: return std::make_shared<ADInterstitial_Union>(adconfig.isHorV);
        case ADType::Banner: return std::make_shared<ADBanner_Union>(adconfig.isHorV);
        default: return nullptr;
    }
}

}  // namespace MKBasic::AD
