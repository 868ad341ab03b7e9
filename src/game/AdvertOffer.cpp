/*
 * Ties one purpose to the game root's shared advert slot: loading and playing pass straight
 * through with that purpose, and the window's callback runs from the advert event.
 */
#include "game/AdvertOffer.h"

#include "game/GameMgr.h"

namespace Kestova {

void AdvertOffer::Listen(Callback<const EventMessageArgs&> watched) {
    onWatched = std::move(watched);
    EventManager::RegisterEvent(EventKey::Game_AD_PlayCallBack, {this, &AdvertOffer::OnPlayed});
}

void AdvertOffer::Stop() {
    EventManager::UnregisterEvent(EventKey::Game_AD_PlayCallBack, {this, &AdvertOffer::OnPlayed});
    onWatched = nullptr;
}

void AdvertOffer::Load() const {
    GameMgr::Instance().LoadAD(purpose);
}

bool AdvertOffer::Play(std::any args) const {
    return GameMgr::Instance().PlayAD(purpose, std::move(args));
}

EADTypeKestova AdvertOffer::PurposeOf(const EventMessageArgs& advert) {
    return advert.GetMessage<EADTypeKestova>("EADTypeKestova");
}

void AdvertOffer::OnPlayed(const EventMessageArgs& advert) {
    // The event is posted for adverts of other purposes too, so those are dropped here.
    if (PurposeOf(advert) == purpose) onWatched(advert);
}

}  // namespace Kestova
