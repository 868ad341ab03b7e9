/*
 * Picks the slot class that fits an advert's kind, and gives a native advert its window before it
 * plays.
 */
#include "services/adverts/ADOuterwear.h"

#include "services/adverts/ADCenter.h"

namespace MKBasic::AD {

std::unique_ptr<ADOuterwear> ADOuterwear::Of(ADCenter& centre, ADBase& advert) {
    // Without a default label, a compiler can warn here when a kind is added to the enum but has
    // no slot class.
    switch (advert.ADType()) {
        case AD::ADType::RewardedVideo: return std::make_unique<ADOuterwear_RewardedVideo>(centre, advert);
        case AD::ADType::InterstitialVideo: return std::make_unique<ADOuterwear_InterstitialVideo>(centre, advert);
        case AD::ADType::Interstitial: return std::make_unique<ADOuterwear_Interstitial>(centre, advert);
        case AD::ADType::Native: return std::make_unique<ADOuterwear_Native>(centre, advert);
        case AD::ADType::Banner: return std::make_unique<ADOuterwear_Banner>(centre, advert);
        case AD::ADType::None: break;
    }
    return nullptr;
}

// The parent is set before the base starts the advert, and is read from the centre at each play,
// so a changed window counts from the next play on.
void ADOuterwear_Native::Play() const {
    ADPlayer.As<ADNative>()->windowParent = adcenter.Data_Transform;
    ADOuterwear::Play();
}

}  // namespace MKBasic::AD
