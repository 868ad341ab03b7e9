#pragma once

#include "engine/Engine.h"
#include "engine/fixed/FixedPoint.h"
#include "game/MatchEnums.h"

namespace Kestova {

class KestoPlayer;
class StateWalk;

/// Something that befalls a networked player.
class PlayerStateBase {
public:
    struct Logic {
        /// When it ends, on the match clock; -1 while it does not run.
        FixedPoint stateTime = -1;
        bool isStateIng = false;

        void Fields(auto& field) {
            field("stateTime", stateTime);
            field("isStateIng", isStateIng);
        }
    };

    /// None for `EPlayerState::None`.
    static std::unique_ptr<PlayerStateBase> CreateState(EPlayerState state, KestoPlayer& player);

    explicit PlayerStateBase(KestoPlayer& player) : Player(player) {}
    virtual ~PlayerStateBase() = default;

    virtual std::string_view State() const = 0;
    /// It holds the player while it runs.
    virtual bool ClampMove() const = 0;
    virtual void OnEnterState() = 0;
    virtual void OnExitState() { logic = {}; }
    virtual void OnUpdate() {}

    Logic logic;

protected:
    KestoPlayer& Player;
};

/// One networked player's states. All exist from the start, so that a saved state always has the same shape.
class PlayerState {
public:
    explicit PlayerState(KestoPlayer& player);

    void EnterState(EPlayerState state) { StateBaseDic.At(state)->OnEnterState(); }
    void ExitState(EPlayerState state) { StateBaseDic.At(state)->OnExitState(); }
    void ExitAllStates();
    /// One logic step.
    void OnUpdate();

    /// None for `EPlayerState::None`.
    const PlayerStateBase* GetCurState(EPlayerState state) const;
    /// False while a state holds the player.
    bool GetCurMeetMove() const;

    void WalkState(StateWalk& walk);

private:
    OrderedMap<EPlayerState, std::unique_ptr<PlayerStateBase>> StateBaseDic;
};

}  // namespace Kestova
