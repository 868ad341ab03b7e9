#pragma once

#include "services/adverts/DalayDo.h"

namespace MKBasic::AD {

class ADMgr;

enum class ADType { None, RewardedVideo, InterstitialVideo, Interstitial, Native, Banner };
/// What the statistics count.
enum class ADStep { LoadStarted, Loaded, PlayStarted, Completed };

/// One advert unit of a network's asset.
struct ADStruct {
    std::string adUnitId;
    /// It is given to no new advert.
    bool used = false;
    /// Of a banner.
    bool isTop = false;

    void Fields(auto& field) {
        field("adUnitId", adUnitId);
        field("used", used);
        field("isTop", isTop);
    }
};

/// One advert: it loads, plays, and loads again after it has closed. An empty error means success.
class ADBase : public Object, public std::enable_shared_from_this<ADBase> {
public:
    /// The manager and its unit outlive every call but the destructor.
    void Init(AD::ADType type, ADMgr& manager, ADStruct& unit);

    /// One that is loaded says so at once.
    void Load();
    /// Only one that is loaded.
    void Play();
    /// Its manager lets go of it on its next tick.
    void Unload() { isUnloading = true; }

    bool IsPlaying() const { return playstate == PlayStateTypt::Playing; }
    bool CanPlay() const { return loadstate == LoadStateTypt::LoadOver; }
    bool IsUnloading() const { return isUnloading; }
    const std::string& Id() const { return m_cfg->adUnitId; }
    AD::ADType ADType() const { return kind; }

    // For its manager.
    virtual void OnUpdate();
    virtual void OnUnLoad() { m_cfg->used = false; }

    // What the network reports, on the main thread.
    virtual void OnLoadOver(const std::string& error);
    virtual void OnClose();
    virtual void OnShow() {}
    void OnShowFail(const std::string& error);
    /// Ahead of `OnClose`.
    void PlayResult(bool complete) { isComplete = complete; }

    Callback<const std::string&> OnResult;
    Callback<const std::string&> OnLoadOverCall;

protected:
    virtual void OnLoadBefore() {}
    virtual void LoadInner() = 0;
    virtual void PlayInner() = 0;

    void SendResult(const std::string& error);
    const ADStruct& Unit() const { return *m_cfg; }

    bool isComplete = false;

private:
    enum class LoadStateTypt { NoFile, Loading, LoadOver };
    enum class PlayStateTypt { NoPlay, Playing };

    void SendStatistic(ADStep step) const;

    DalayDo dalaydo;
    ADMgr* m_mgr = nullptr;
    ADStruct* m_cfg = nullptr;
    LoadStateTypt loadstate = LoadStateTypt::NoFile;
    PlayStateTypt playstate = PlayStateTypt::NoPlay;
    /// The real time at which the running load is given up.
    double loadTimer = 0;
    AD::ADType kind = AD::ADType::None;
    bool isUnloading = false;
};

/// Succeeds only when it was watched to its end.
class ADRewardedVideo : public ADBase {
public:
    void OnClose() override;
};

/// Succeeds however it was closed.
class ADInterstitial : public ADBase {
public:
    void OnClose() override;
};
class ADInterstitialVideo : public ADInterstitial {};

/// Succeeds as soon as it shows, and replaces itself from time to time for as long as it does.
class ADBanner : public ADBase {
public:
    void Close() { OnClose(); }
    void OnUpdate() override;
    void OnLoadOver(const std::string& error) override;
    void OnClose() override;
    void OnShow() override { SendResult({}); }

protected:
    virtual void RefreshAD() { Play(); }

    /// In real seconds.
    double minSwithDur = 10;

private:
    double swithTimer = 0;
};

/// A banner that hangs in one of the game's windows.
class ADNative : public ADBanner {
public:
    Ref<Node> windowParent;
};

}  // namespace MKBasic::AD
