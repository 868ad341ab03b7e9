#pragma once

#include <memory>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/MatchEnums.h"

namespace EXName {

class KestoPlayer;

using Kestova::EPlayerState;

/// Something that befalls a player for a while. It runs on real time, so it also runs out during a freeze.
class PlayerStateBase {
public:
    /// None for `EPlayerState::None`.
    static std::unique_ptr<PlayerStateBase> CreateState(EPlayerState state, KestoPlayer& player);

    explicit PlayerStateBase(KestoPlayer& player) : Player(player) {}
    virtual ~PlayerStateBase() = default;

    virtual std::string_view State() const = 0;
    /// The player cannot walk meanwhile.
    virtual bool ClampMove() const = 0;
    virtual void OnEnterState() = 0;
    virtual void OnExitState() = 0;
    virtual void OnUpdate() = 0;

    bool isStateIng = false;

protected:
    void Arm(float seconds);
    void Disarm();
    float SecondsLeft() const;

    KestoPlayer& Player;

private:
    double stateTime = -1;
};

/// One player's timed states.
class PlayerState {
public:
    explicit PlayerState(KestoPlayer& player) : Player(player) {}

    void InitState(EPlayerState state);
    void EnterState(EPlayerState state);
    void ExitState(EPlayerState state);
    void OnUpdate();
    /// False while a state keeps the player from walking.
    bool GetCurMeetMove() const;
    /// None for a state that was never entered.
    PlayerStateBase* GetCurState(EPlayerState state) const;

private:
    KestoPlayer& Player;
    Engine::OrderedMap<EPlayerState, std::unique_ptr<PlayerStateBase>> StateBaseDic;
};

}  // namespace EXName
