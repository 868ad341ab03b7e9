#pragma once

#include <any>

#include "engine/Engine.h"
#include "frame/events/EventManager.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// A window's offer of an advert for one purpose. `Load` has one ready, `Play` shows it at the player's wish, and
/// once an advert of this purpose has been watched to its end, the window's `onWatched` pays for it. It listens from
/// `Listen` until it is stopped or destroyed, so a window that owns it pays only while it is there.
///
///     AdvertOffer doubling{EADTypeKestova::UpGradeDouble};
///     doubling.Listen({this, &UIUpGrade::OnAdvertPlayed});
///     doubling.Load();
///     adBtn->onClick.Add([this] { doubling.Play(); });
class AdvertOffer final : public Object {
public:
    explicit AdvertOffer(EADTypeKestova purpose) : purpose(purpose) {}
    /// A copy offers the same, and waits to be told to listen.
    AdvertOffer(const AdvertOffer& other) : AdvertOffer(other.purpose) {}
    AdvertOffer& operator=(const AdvertOffer&) = delete;
    ~AdvertOffer() override { Stop(); }

    /// `onWatched` gets the advert's event, whose "args" are what `Play` was given.
    void Listen(Callback<const EventMessageArgs&> onWatched);
    void Stop();

    /// Makes this the purpose for which the next advert is played.
    void Load() const;
    /// False, and the player is told so, when no advert for this purpose is ready; one is loaded then.
    bool Play(std::any args = {}) const;

    EADTypeKestova Purpose() const { return purpose; }
    /// What the advert of an advert event was for.
    static EADTypeKestova PurposeOf(const EventMessageArgs& advert);

private:
    void OnPlayed(const EventMessageArgs& advert);

    EADTypeKestova purpose;
    Callback<const EventMessageArgs&> onWatched;
};

}  // namespace Kestova
