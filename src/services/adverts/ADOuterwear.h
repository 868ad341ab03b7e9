#pragma once

#include "services/adverts/ADBase.h"

namespace MKBasic::AD {

class ADCenter;

/// A slot: one advert under the id by which the configuration's rules know it.
class ADOuterwear : public Object {
public:
    /// While a new configuration has not claimed the slot.
    static constexpr int NoId = -1;

    ADOuterwear(ADCenter& centre, ADBase& advert) : adcenter(centre), ADPlayer(advert) {}

    void Play() const;
    void Close() const { ADPlayer->Close(); }
    void OnUnload() const { ADPlayer->Unload(); }

    const std::string& ADId() const { return ADPlayer->Id(); }
    AD::ADType ADType() const { return ADPlayer->ADType(); }
    bool IsPlaying() const { return ADPlayer->IsPlaying(); }
    bool CanPlay() const { return ADPlayer->CanPlay(); }

    int Id = NoId;
    ADCenter& adcenter;
    Ref<ADBase> ADPlayer;
};

}  // namespace MKBasic::AD
