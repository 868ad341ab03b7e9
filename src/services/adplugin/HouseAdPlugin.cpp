/*
 * Gives each kind of advert a sender built on one shared helper, which holds the load flag and the
 * window. A load sets the flag and reports success; a show spends it, opens or reuses a window and
 * reports the outcome; the window's end callback then reports the close to the same listener.
 * Reports run on a short-lived thread that is joined at once, so each one has been delivered
 * before the call that caused it goes on.
 */
#include "services/adplugin/HouseAdPlugin.h"

#include <thread>

#include "frame/entry/GameMainKestova.h"
#include "services/adplugin/UIHouseAdvert.h"

using namespace AD::Sdk::Api;
using Tonnel::Core::GameMainKestova;

namespace {

constexpr std::string_view VideoWindow = "Assets/Games/Kestova/Prefabs/UI/UIHouseAdvert.prefab";
constexpr std::string_view BannerWindow = "Assets/Games/Kestova/Prefabs/UI/UIHouseBanner.prefab";

/// Answers from a thread of the plug-in's own, as a phone's would. An answer only queues work for the main thread, so
/// waiting for it costs nothing, and a run on virtual time repeats exactly.
void Answer(const std::function<void()>& callBack) {
    // The join also keeps alive what `callBack` captured by reference, as the `[&]` lambdas below
    // do. A call-back that waited for the calling thread would never return.
    std::thread(callBack).join();
}

/// One sender's advert, from its load to the closing of its window.
class Showing : public Object {
public:
    explicit Showing(IAdSdkCallback& listener) : listener(listener) {}

    void Load() {
        isLoaded = true;
        Answer([this] { listener.OnLoadSucceed(""); });
    }

    Ref<UIHouseAdvert> Show(std::string_view path) {
        // The exchange comes first, so a show spends the load even when it fails. After one load,
        // a second show in a row answers `OnShowFaile`.
        if (std::exchange(isLoaded, false) && GameMainKestova::Ins) {
            // A window that is still open is kept, so a banner that shows its replacement does not
            // open a second one.
            if (!window) window = GameMainKestova::Ins->WinMgr->CreateUIByPath<UIHouseAdvert>(path, false);
        } else {
            window = nullptr;
        }
        if (!window) {
            Answer([this] { listener.OnShowFaile("no advert is loaded"); });
            return nullptr;
        }
        window->onEnd = {this, &Showing::OnEnd};
        Answer([this] { listener.OnShowSucceed(""); });
        return window;
    }

    void Close() const {
        if (window) window->Close();
    }

private:
    void OnEnd(bool wasWatched) {
        // Forgotten before the close is reported, so that a later show opens a new window and not
        // the closing one.
        window = nullptr;
        // Only a finished reward countdown makes this "true"; banners and interstitials start none
        // and report "false".
        Answer([&] { listener.OnClose(wasWatched ? "true" : "false"); });
    }

    IAdSdkCallback& listener;
    Ref<UIHouseAdvert> window;
    bool isLoaded = false;
};

class BannerSender final : public IADSdkBannerSend {
public:
    explicit BannerSender(IADSdkBannerGet& listener) : showing(listener) {}

    void OnLoadTop(const std::string&, int margin) override { Load(true, margin); }
    void OnLoadBottom(const std::string&, int margin) override { Load(false, margin); }
    void OnShow(const std::string&) override {
        // The load only stores the edge and margin. They are applied here, once there is a window,
        // and again when a reload reuses it.
        if (const Ref<UIHouseAdvert> banner = showing.Show(BannerWindow)) banner->Dock(isTop, distance);
    }
    void OnCloseAd() override { showing.Close(); }

private:
    void Load(bool atTop, int margin) {
        isTop = atTop;
        distance = static_cast<float>(margin);
        showing.Load();
    }

    Showing showing;
    bool isTop = false;
    float distance = 0;
};

class InterstitialSender final : public IADSdkInterstitialSend {
public:
    explicit InterstitialSender(IADSdkInterstitialGet& listener) : showing(listener) {}

    void OnLoad(const std::string&, int) override { showing.Load(); }
    void OnShow(const std::string&) override { showing.Show(VideoWindow); }

private:
    Showing showing;
};

class RewardVideoSender final : public IAdSdkRewardSend {
public:
    explicit RewardVideoSender(IAdSdkRewardGet& listener) : listener(listener), showing(listener) {}

    void OnLoad(const std::string&, const std::string& rewardName, int rewardAmount, const std::string&, int) override {
        reward = rewardName;
        amount = rewardAmount;
        showing.Load();
    }

    void OnShow(const std::string&) override {
        // The name and amount are read when the countdown ends, so they are those of the last load
        // before that moment. The window is still open then, which puts `OnReward` ahead of
        // `OnClose`.
        const auto tellReward = [this] { Answer([this] { listener.OnReward("true", amount, reward); }); };
        // The call-back is bound to `showing` because that is an `Object` and the sender is not.
        if (const Ref<UIHouseAdvert> video = showing.Show(VideoWindow)) video->OfferReward({&showing, tellReward});
    }

private:
    IAdSdkRewardGet& listener;
    Showing showing;
    std::string reward;
    int amount = 0;
};

}  // namespace

void HouseAdPlugin::Init(const std::string&, const std::string&, IAdSdkInitCallbackMessage& listener) {
    Answer([&] { listener.OnSdkInitSucceed(""); });
}

std::unique_ptr<IADSdkBannerSend> HouseAdPlugin::CreateBanner(IADSdkBannerGet& listener) {
    return std::make_unique<BannerSender>(listener);
}

std::unique_ptr<IADSdkInterstitialSend> HouseAdPlugin::CreateInterstitial(IADSdkInterstitialGet& listener) {
    return std::make_unique<InterstitialSender>(listener);
}

std::unique_ptr<IAdSdkRewardSend> HouseAdPlugin::CreateRewardVideo(IAdSdkRewardGet& listener) {
    return std::make_unique<RewardVideoSender>(listener);
}
