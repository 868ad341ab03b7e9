/*
 * Runs the timed states that can befall a player, such as a knock-down or a stagger. PlayerState
 * creates each state on first use and keeps it for later entries. Entering arms a deadline on the
 * real clock, and OnUpdate polls all the created states, each of which ends itself when its
 * deadline has passed. States are independent, so two may run at once, and a single running one
 * that clamps movement is enough to stop walking.
 */
#include "localmatch/player/PlayerState.h"

#include "data/Music.h"
#include "game/match/MatchData.h"
#include "game/match/RallyTasks.h"
#include "game/view/CameraControl.h"
#include "localmatch/player/KestoPlayer.h"

namespace EXName {
namespace {

/// Lies on the ground. The clip gets up again by itself.
class PlayerStateHit final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    std::string_view State() const override { return "倒地"; }
    bool ClampMove() const override { return true; }

    void OnEnterState() override {
        Kestova::CameraControl::Instance().TheTimeScale(0.1f, 0.1f);
        Player.m_Animator->Play("Hit", 0.0f);
        Player.IsMeetColliderDetection = false;
        Kestova::Music::PlayEffect(Kestova::Music::KnockDown);
        // IsEnemy is false for a clone, so knocking down the opponent's clone earns no credit.
        if (Player.IsEnemy()) Kestova::CreditKnockDown();
        Arm(Kestova::MatchData::KnockDownSeconds);
    }

    void OnExitState() override { Disarm(); }

    void OnUpdate() override {
        // The flag has to be tested as well: a disarmed state has a stateTime of -1, which would
        // look like a deadline long past.
        if (isStateIng && SecondsLeft() < 0) OnExitState();
    }
};

/// Staggers towards the baseline, ever more slowly.
class PlayerStateRepel final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    std::string_view State() const override { return "击退"; }
    bool ClampMove() const override { return true; }

    void OnEnterState() override {
        Player.IsMeetColliderDetection = false;
        Arm(Duration);
        ShowStagger(true);
    }

    void OnExitState() override {
        Disarm();
        ShowStagger(false);
    }

    void OnUpdate() override {
        if (!isStateIng) return;
        if (SecondsLeft() < 0) return OnExitState();
        // The second argument shrinks with the time left, from 5 at the start through 2.5 at half
        // a second to 0, which makes the stagger die away.
        Player.SetPos(Player.GetControlPos(-1, SecondsLeft() * FirstSpeed));
    }

private:
    static constexpr float Duration = 1;
    static constexpr float FirstSpeed = 5;

    void ShowStagger(bool isStaggering) {
        Player.m_Animator->SetBool("Move", isStaggering);
        Player.m_Animator->SetFloat("MoveBlend", isStaggering ? 1 : 0);
    }
};

}  // namespace

std::unique_ptr<PlayerStateBase> PlayerStateBase::CreateState(EPlayerState state, KestoPlayer& player) {
    if (state == EPlayerState::StateHit) return std::make_unique<PlayerStateHit>(player);
    if (state == EPlayerState::StateRepel) return std::make_unique<PlayerStateRepel>(player);
    return nullptr;
}

// Arming a running state replaces its deadline, so entering it again starts the full time afresh.
void PlayerStateBase::Arm(float seconds) {
    isStateIng = true;
    stateTime = Time::RealNow() + seconds;
}

void PlayerStateBase::Disarm() {
    isStateIng = false;
    stateTime = -1;
}

float PlayerStateBase::SecondsLeft() const {
    return static_cast<float>(stateTime - Time::RealNow());
}

void PlayerState::InitState(EPlayerState state) {
    if (StateBaseDic.Contains(state)) return;
    if (auto created = PlayerStateBase::CreateState(state, Player)) StateBaseDic.Add(state, std::move(created));
}

void PlayerState::EnterState(EPlayerState state) {
    InitState(state);
    // Only StateHit and StateRepel can be looked up here, as CreateState makes nothing for other
    // values.
    StateBaseDic.At(state)->OnEnterState();
}

void PlayerState::ExitState(EPlayerState state) {
    InitState(state);
    StateBaseDic.At(state)->OnExitState();
}

void PlayerState::OnUpdate() {
    for (const auto& [name, state] : StateBaseDic) state->OnUpdate();
}

bool PlayerState::GetCurMeetMove() const {
    return std::none_of(StateBaseDic.begin(), StateBaseDic.end(),
                        [](const auto& entry) { return entry.second->isStateIng && entry.second->ClampMove(); });
}

PlayerStateBase* PlayerState::GetCurState(EPlayerState state) const {
    return StateBaseDic.Contains(state) ? StateBaseDic.At(state).get() : nullptr;
}

}  // namespace EXName
