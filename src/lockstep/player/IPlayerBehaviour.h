#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// What the networked match, its screen and its ball may ask of a player.
class IPlayerBehaviour : public Component {
public:
    /// The player of this device's user. The two devices answer differently, so play never depends on it.
    virtual bool IsSelf() const = 0;
    virtual float GetBodyWight() const = 0;
    virtual EPlayerChair GetChairType() const = 0;
    virtual int GetPowerPercent() const = 0;
    virtual float GetPowerFloatValue() const = 0;
    /// The role's kind.
    virtual int Kind() const = 0;
    virtual Vector3 OnGetServeBallPos() const = 0;

    /// Every logic step of a rally, after both chairs' input.
    virtual void OnUpdate() = 0;
    /// A rally starts, and is over.
    virtual void OnGameStart() = 0;
    virtual void OnGameOver() = 0;
};

}  // namespace Kestova
