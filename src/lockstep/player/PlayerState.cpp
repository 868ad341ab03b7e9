/*
 * Keeps the two things that can befall a networked player, a knock-down and a repel, as objects
 * made once in the constructor. Entering a state acts on the player at once, and `OnUpdate` ends
 * the knock-down when the match clock has passed its end. Whether the player may walk is asked
 * across both of them.
 */
#include "lockstep/player/PlayerState.h"

#include "game/fixed/FSTime.h"
#include "game/match/MatchData.h"
#include "lockstep/StateWalk.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {
namespace {

using MKFrameSync::Componet::FSTime;

/// Lies on the ground. Only the events of the clip keep the player from walking, and a stroke replaces the clip.
class PlayerStateHit final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    std::string_view State() const override { return "倒地"; }
    bool ClampMove() const override { return true; }

    void OnEnterState() override {
        Player.FallDown();
        // Entering again while down starts the time over.
        logic = {.stateTime = FSTime::Current().fixTime + MatchData::KnockDownSeconds, .isStateIng = true};
    }

    void OnUpdate() override {
        // The comparison is strict, so the player is still held at a step where the clock equals
        // the end.
        if (logic.isStateIng && FSTime::Current().fixTime > logic.stateTime) OnExitState();
    }
};

/// Is put down next to the net, and is free again at once.
class PlayerStateRepel final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    std::string_view State() const override { return "击退"; }
    bool ClampMove() const override { return true; }

    // `logic` stays at its default, so this state never counts as running and `GetCurMeetMove`
    // passes over its clamp.
    void OnEnterState() override {
        Player.CloseContactWindow();
        Player.SetMovePos({Player.Side(), 0});
    }
};

}  // namespace

std::unique_ptr<PlayerStateBase> PlayerStateBase::CreateState(EPlayerState state, KestoPlayer& player) {
    if (state == EPlayerState::StateHit) return std::make_unique<PlayerStateHit>(player);
    if (state == EPlayerState::StateRepel) return std::make_unique<PlayerStateRepel>(player);
    return nullptr;
}

PlayerState::PlayerState(KestoPlayer& player) {
    for (const EPlayerState state : {EPlayerState::StateRepel, EPlayerState::StateHit}) {
        StateBaseDic.Add(state, PlayerStateBase::CreateState(state, player));
    }
}

void PlayerState::ExitAllStates() {
    for (const auto& [name, state] : StateBaseDic) state->OnExitState();
}

void PlayerState::OnUpdate() {
    for (const auto& [name, state] : StateBaseDic) state->OnUpdate();
}

const PlayerStateBase* PlayerState::GetCurState(EPlayerState state) const {
    return StateBaseDic.Contains(state) ? StateBaseDic.At(state).get() : nullptr;
}

bool PlayerState::GetCurMeetMove() const {
    return std::none_of(StateBaseDic.begin(), StateBaseDic.end(),
                        [](const auto& entry) { return entry.second->logic.isStateIng && entry.second->ClampMove(); });
}

void PlayerState::WalkState(StateWalk& walk) {
    // Only the logic is walked, not the key, so the entries are told apart by their order alone.
    for (const auto& [name, state] : StateBaseDic) walk(state->logic);
}

}  // namespace Kestova
