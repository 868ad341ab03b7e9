#include "services/adverts/ADOuterwear.h"

#include "services/adverts/ADCenter.h"

namespace MKBasic::AD {

void ADOuterwear::Play() const {
    if (const Ref<ADNative> native = ADPlayer.As<ADNative>()) native->windowParent = adcenter.Data_Transform;
    ADPlayer->Play();
}

}  // namespace MKBasic::AD
