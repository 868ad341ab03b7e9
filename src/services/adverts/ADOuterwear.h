#pragma once

#include "services/adverts/ADBase.h"

namespace MKBasic::AD {

class ADCenter;

/// A slot: one advert under the id by which the configuration's rules know it. Each kind of advert has its own.
class ADOuterwear : public Object {
public:
    /// While a new configuration has not claimed the slot.
    static constexpr int NoId = -1;

    /// The slot of the advert's kind, or none for an advert of no kind.
    static std::unique_ptr<ADOuterwear> Of(ADCenter& centre, ADBase& advert);

    ADOuterwear(ADCenter& centre, ADBase& advert) : adcenter(centre), ADPlayer(advert) {}

    virtual void Play() const { ADPlayer->Play(); }
    /// Only the kinds that stay on the screen close.
    virtual void Close() const {}
    void OnUnload() const { ADPlayer->Unload(); }

    const std::string& ADId() const { return ADPlayer->Id(); }
    AD::ADType ADType() const { return ADPlayer->ADType(); }
    bool IsPlaying() const { return ADPlayer->IsPlaying(); }
    bool CanPlay() const { return ADPlayer->CanPlay(); }

    int Id = NoId;
    ADCenter& adcenter;
    Ref<ADBase> ADPlayer;
};

// The kinds that play and are done.
class ADOuterwear_RewardedVideo final : public ADOuterwear {
public:
    using ADOuterwear::ADOuterwear;
};
class ADOuterwear_InterstitialVideo final : public ADOuterwear {
public:
    using ADOuterwear::ADOuterwear;
};
class ADOuterwear_Interstitial final : public ADOuterwear {
public:
    using ADOuterwear::ADOuterwear;
};

class ADOuterwear_Banner final : public ADOuterwear {
public:
    using ADOuterwear::ADOuterwear;

    void Close() const override { ADPlayer.As<ADBanner>()->Close(); }
};

/// Its advert hangs in the window that the centre names.
class ADOuterwear_Native final : public ADOuterwear {
public:
    using ADOuterwear::ADOuterwear;

    void Play() const override;
    void Close() const override { ADPlayer->OnClose(); }
};

}  // namespace MKBasic::AD
