/*
 * Drives an advert through two separate states, one for loading and one for playing, so that a
 * banner can fetch its replacement while it shows. `Load` and `Play` advance them and call the
 * network's `LoadInner` and `PlayInner`, whose outcomes come back through `OnLoadOver`, `OnShow`,
 * `OnShowFail` and `OnClose`. A close queues the next load on `dalaydo`, which is driven from
 * `OnUpdate`.
 */
#include "services/adverts/ADBase.h"

#include "services/adverts/ADMgr.h"

namespace MKBasic::AD {
namespace {

// In seconds.
constexpr double LoadOutTime = 600;
constexpr float ReloadDelay = 0.5f;

}  // namespace

void ADBase::Init(AD::ADType type, ADMgr& manager, ADStruct& unit) {
    kind = type;
    m_mgr = &manager;
    m_cfg = &unit;
    // Until it is unloaded, no other advert gets the unit.
    unit.used = true;
    OnLoadBefore();
    Load();
}

void ADBase::Load() {
    if (loadstate == LoadStateTypt::LoadOver) return OnLoadOverCall({});
    if (loadstate == LoadStateTypt::Loading) return;
    loadstate = LoadStateTypt::Loading;
    LoadInner();
    SendStatistic(ADStep::LoadStarted);
    loadTimer = Time::RealNow() + LoadOutTime;
}

void ADBase::Play() {
    if (!CanPlay()) return;
    // Both states change before `PlayInner`, so a failure reported from inside it is not
    // overwritten afterwards.
    loadstate = LoadStateTypt::NoFile;
    playstate = PlayStateTypt::Playing;
    PlayInner();
    SendStatistic(ADStep::PlayStarted);
}

void ADBase::OnUpdate() {
    dalaydo.OnUpdata();
    // Giving up sends no `OnLoadOverCall`; it only lets the next `Load` start a new request.
    if (loadstate == LoadStateTypt::Loading && Time::RealNow() > loadTimer) loadstate = LoadStateTypt::NoFile;
}

void ADBase::OnLoadOver(const std::string& error) {
    loadstate = error.empty() ? LoadStateTypt::LoadOver : LoadStateTypt::NoFile;
    if (error.empty()) SendStatistic(ADStep::Loaded);
    // A replacement that arrives while the advert plays is not announced as a load.
    if (!IsPlaying()) OnLoadOverCall(error);
}

void ADBase::OnClose() {
    playstate = PlayStateTypt::NoPlay;
    dalaydo.DoSecond(ReloadDelay, {this, &ADBase::Load});
}

void ADBase::OnShowFail(const std::string& error) {
    playstate = PlayStateTypt::NoPlay;
    SendResult(error.empty() ? "ShowFail" : error);
}

void ADBase::SendResult(const std::string& error) {
    if (error.empty()) SendStatistic(ADStep::Completed);
    OnResult(error);
}

void ADBase::SendStatistic(ADStep step) const {
    m_mgr->SendStatistic(step, kind, Id());
}

void ADRewardedVideo::OnClose() {
    // A close without a running play is ignored, so one play gives at most one result and one
    // reload.
    if (!IsPlaying()) return;
    ADBase::OnClose();
    SendResult(std::exchange(isComplete, false) ? "" : "no play complete");
}

void ADInterstitial::OnClose() {
    ADBase::OnClose();
    SendResult({});
}

void ADBanner::OnUpdate() {
    ADBase::OnUpdate();
    if (!IsPlaying() || Time::RealNow() <= swithTimer) return;
    // Infinity keeps later ticks from asking again. A successful `OnLoadOver` sets the next time,
    // by default 10 seconds ahead.
    swithTimer = std::numeric_limits<double>::infinity();
    Load();
}

void ADBanner::OnLoadOver(const std::string& error) {
    ADBase::OnLoadOver(error);
    if (!IsPlaying() || !error.empty() || !CanPlay()) return;
    swithTimer = Time::RealNow() + minSwithDur;
    RefreshAD();
}

void ADBanner::OnClose() {
    ADBase::OnClose();
    SendResult({});
}

}  // namespace MKBasic::AD
