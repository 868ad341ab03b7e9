#pragma once

#include "game/MatchEnums.h"

namespace Kestova {

/// What a match of either kind shows of its players on its screen, by chair. Each kind adds what only it shows, and
/// what it asks of its screen, in an interface of its own that its screen implements.
///
/// A screen is the current one from its creation until it is destroyed.
class IMatchScreen {
public:
    /// Lays out `pips` empty pips of the charge that the ultimate needs.
    virtual void InitCharge(EPlayerChair chair, int pips) = 0;
    virtual void ShowCharge(EPlayerChair chair, int count) = 0;
    /// `band` is the stamina band, from 0 (spent) to 2 (fresh).
    virtual void ShowStamina(EPlayerChair chair, int band) = 0;
    /// Loads the splash of the role's ultimate, which `PlayUltimate` sweeps over the screen.
    virtual void LoadUltimate(EPlayerChair chair, int roleKind) = 0;
    virtual void PlayUltimate(EPlayerChair chair) = 0;

    /// None while no match screen is open.
    static IMatchScreen* Current() { return current; }

protected:
    void BecomeCurrent() { current = this; }
    void StopBeingCurrent() {
        if (current == this) current = nullptr;
    }
    ~IMatchScreen() { StopBeingCurrent(); }

private:
    static inline IMatchScreen* current = nullptr;
};

}  // namespace Kestova
