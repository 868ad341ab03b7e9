/*
 * Creates, owns and ticks the adverts of a network, whose units and advert classes come from the
 * derived manager. Unloading takes two steps: an advert is flagged, and `DropUnloading` later
 * frees its unit and lets go of it.
 */
#include "services/adverts/ADMgr.h"

#include "services/adverts/ADMgr_Union.h"
#include "services/adverts/MSynchronizationContext.h"

namespace MKBasic::AD {

std::unique_ptr<ADMgr> ADMgr::Creat(ADMgrType network) {
    return network == ADMgrType::Union ? std::make_unique<ADMgr_Union>() : nullptr;
}

// A unit that is listed twice is of the later kind.
ADType ADMgr::GetADType(const std::string& unitId) {
    using enum ADType;
    for (const ADType type : {Banner, Native, Interstitial, InterstitialVideo, RewardedVideo}) {
        const std::vector<ADStruct>* units = GetADInfo(type);
        if (units && std::ranges::count(*units, unitId, &ADStruct::adUnitId) > 0) return type;
    }
    return None;
}

Ref<ADBase> ADMgr::CreatAD(ADType type, const std::string& unitId) {
    std::vector<ADStruct>* units = GetADInfo(type);
    if (!units) return nullptr;
    const auto unit = std::ranges::find_if(
        *units, [&](const ADStruct& entry) { return !entry.used && (unitId.empty() || entry.adUnitId == unitId); });
    const std::shared_ptr<ADBase> advert = unit == units->end() ? nullptr : MakeAdvert(type);
    if (!advert) return nullptr;
    // The advert keeps the address of `*unit`, so the network's list must not be resized while it
    // lives.
    advert->Init(type, *this, *unit);
    adItems.push_back(advert);
    return advert.get();
}

void ADMgr::OnUpdate() {
    // Queued plug-in reports run first, so the adverts tick with their newest state.
    MSynchronizationContext::Instance().Drain();
    DropUnloading();
    // Loops over a copy, since a tick can call out to code that adds or drops adverts; the shared
    // pointers keep each one alive meanwhile.
    for (const std::shared_ptr<ADBase>& advert : std::vector(adItems)) advert->OnUpdate();
}

void ADMgr::Clear() {
    for (const std::shared_ptr<ADBase>& advert : adItems) advert->Unload();
    DropUnloading();
}

void ADMgr::DropUnloading() {
    for (const std::shared_ptr<ADBase>& advert : adItems) {
        if (advert->IsUnloading()) advert->OnUnLoad();
    }
    std::erase_if(adItems, std::mem_fn(&ADBase::IsUnloading));
}

}  // namespace MKBasic::AD
