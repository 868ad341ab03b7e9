/*
 * Asks every slot of a rule to load, keeps the first that succeeds in cur, and plays that one.
 * Load opens a round, OnSlotLoaded closes it with one report, and OnSlotResult passes on the
 * outcome of the play.
 */
#include "services/adverts/ADRule.h"

namespace MKBasic::AD {

ADRule::ADRule(int id, std::vector<Ref<ADOuterwear>> slots, float coolDown)
    : Id(id), Ads(std::move(slots)), PlayDur(coolDown) {
    for (const Ref<ADOuterwear>& slot : Ads) {
        slot->ADPlayer->OnLoadOverCall = {this, [this, slot](const std::string& error) { OnSlotLoaded(*slot, error); }};
        slot->ADPlayer->OnResult = {this, [this, slot](const std::string& error) { OnSlotResult(*slot, error); }};
    }
}

void ADRule::Load() {
    // The advert that is being watched would be forgotten, and pay nothing.
    if (AwaitsResult()) return;
    // Reset before the slots are asked, because OnSlotLoaded ignores reports while no round is
    // open, and a slot may answer from within its Load.
    loaded = false;
    loadcount = 0;
    cur = nullptr;
    for (const Ref<ADOuterwear>& slot : Ads) slot->ADPlayer->Load();
}

void ADRule::Play() {
    // With a cool-down of 30, a play at 100 blocks further plays until 130; at exactly 130 the
    // next is allowed.
    if (Time::RealNow() < nextPlayTime) return OnPlayResult(Id, "ADRule In CD");
    if (!cur) return OnPlayResult(Id, "ADRule no load");
    isPlaying = true;
    // Set before the play starts, so that a result arriving during cur->Play() clears it and is
    // not overwritten afterwards.
    if (cur->CanPlay()) awaitsResult = true;
    cur->Play();
    nextPlayTime = Time::RealNow() + PlayDur;
}

void ADRule::Close() {
    if (!cur) return;
    cur->Close();
    awaitsResult = false;
    isPlaying = false;
    cur = nullptr;
}

Ref<ADOuterwear> ADRule::GetCanUse() const {
    for (const Ref<ADOuterwear>& slot : Ads) {
        if (slot->CanPlay()) return slot;
    }
    return nullptr;
}

void ADRule::OnSlotLoaded(ADOuterwear& slot, const std::string& error) {
    if (loaded) return;
    ++loadcount;
    // With three slots, the first two failures are only counted, and the third closes the round
    // with its own error. A success closes it at once, and later reports are ignored.
    if (!error.empty() && loadcount < Ads.size()) return;
    cur = error.empty() ? &slot : nullptr;
    loaded = true;
    OnLoadResult(Id, error);
}

void ADRule::OnSlotResult(const ADOuterwear& slot, const std::string& error) {
    if (cur != &slot) return;
    // A result that comes without a play uses up the loaded advert: nothing is reported, and Play
    // then needs a new load.
    if (!isPlaying) {
        cur = nullptr;
        return;
    }
    awaitsResult = false;
    // An advert that is still on the screen after its result stays in cur, so that Close can reach
    // it.
    if (!slot.IsPlaying()) {
        isPlaying = false;
        cur = nullptr;
    }
    OnPlayResult(Id, error);
}

}  // namespace MKBasic::AD
