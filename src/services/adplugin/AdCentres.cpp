/*
 * Holds back the loading of adverts until the SDK has started, and passes the plugin's answers on
 * to listeners. `AdMgr` gives itself to the plugin to receive the outcome and keeps it in
 * `IsInitialized`, which the banner, interstitial and reward centres consult through `MayLoad`.
 */
#include "services/adplugin/AdCentres.h"

#include "engine/core/PerRun.h"
#include "services/adplugin/HouseAdPlugin.h"

namespace Marrik::Ad::Union {
namespace {

// An unset listener is skipped, so callers may subscribe to just what they need.
template <class Listener, class... Args>
void Raise(const Listener& listener, const Args&... args) {
    if (listener) listener(args...);
}

}  // namespace

AdMgr::AdMgr() : plugin(std::make_unique<HouseAdPlugin>()) {}

AdMgr& AdMgr::Instance() {
    return Engine::PerRun<AdMgr>();
}

// Until success is reported, a repeated call reaches the plugin again, which also allows a retry
// after a failure.
void AdMgr::Initialize(const std::string& appId, const std::string& appName) {
    if (!IsInitialized) plugin->Init(appId, appName, *this);
}

void AdMgr::OnSdkInitSucceed(const std::string&) {
    // Set before the listener runs, so that it can load at once.
    IsInitialized = true;
    Raise(onSdkInitSucceed);
}

void AdMgr::OnSdkInitFailed(const std::string& msg) {
    IsInitialized = false;
    Raise(onSdkInitFailed, msg);
}

// A refusal reaches `onLoadFailed` during the load call itself, so set that listener first.
bool AdCentre::MayLoad() {
    if (AdMgr::Instance().IsInitialized) return true;
    OnLoadFailed("uninitialized");
    return false;
}

void AdCentre::OnLoadSucceed(const std::string&) {
    Raise(onLoadSucceed);
}

void AdCentre::OnLoadFailed(const std::string& msg) {
    Raise(onLoadFailed, msg);
}

void AdCentre::OnClose(const std::string& msg) {
    // Only the exact text `true` counts; `True` or `1` gives false.
    Raise(onClose, msg == "true");
}

void AdCentre::OnShowSucceed(const std::string&) {
    Raise(onShowSucceed);
}

void AdCentre::OnShowFaile(const std::string& msg) {
    Raise(onShowFaile, msg);
}

void AdCentre::OnReward(const std::string&, int, const std::string&) {
    Raise(onReward);
}

void BannerCentre::OnLoadTop(const std::string& id, int margin) {
    if (MayLoad()) m_send->OnLoadTop(id, margin);
}

void BannerCentre::OnLoadBottom(const std::string& id, int margin) {
    if (MayLoad()) m_send->OnLoadBottom(id, margin);
}

void InterstitialCentre::OnLoad(const std::string& id, int horOrVer) {
    if (MayLoad()) m_send->OnLoad(id, horOrVer);
}

void RewardVideoCentre::OnLoad(const std::string& id, const std::string& rewardName, int rewardAmount,
                               const std::string& userId, int horOrVer) {
    if (MayLoad()) m_send->OnLoad(id, rewardName, rewardAmount, userId, horOrVer);
}

}  // namespace Marrik::Ad::Union
