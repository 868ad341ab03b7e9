#pragma once

#include <span>

#include "engine/core/Random.h"
#include "frame/patterns/Singletion.h"
#include "game/MatchEnums.h"
#include "lockstep/StateWalk.h"
#include "lockstep/match/IMatchHost.h"

namespace Kestova {

/// The networked match as its host drives it, and the keeper of the rule that two devices never disagree: a round is
/// played from a saved state and a seed up to the step that decides its rally, and no further.
///
///     scheduler.Init(1.0f / framesPerSecond);
///     match.Begin(host, seats, ownChair);
///     do {
///         match.StartRound(seed);          // with the scheduler reset
///         match.PlayStep(frame); ...       // from DoLogicUpdate, until the host gets a verdict
///     } while (!match.EndRound(result));
///     match.Leave();                       // from the host's ExitGame
class Lockstep final : public MKBasic::Common::Singletion<Lockstep> {
public:
    using WinType = OnlineGame::Define::WinType;

    /// Closes all windows and builds the court, the players and the screen. False, and nothing happens, for a chair
    /// that is none or a seat that no player could have.
    bool Begin(IMatchHost& host, const MatchSeats& seats, int ownChair);

    /// Frames start from 0. Called again within a round, as after a reconnect, it goes back to that round's start.
    void StartRound(int32_t seed);
    /// Does nothing outside a round, and once the round's rally is decided.
    void PlayStep(const MKFrameSync::Network::OneFrame& frame);
    /// Books the result that both devices are given. True when that ends the match, which is then settled. A round
    /// without a winner means that the devices may have parted, so players and ball go back to the one state that both
    /// are sure to have, even after a restart: that of the match's start.
    bool EndRound(WinType result);
    /// After a reconnect: takes the results of all finished rounds, and books those that it has not seen. True as
    /// above.
    bool CatchUp(std::span<const WinType> results);

    /// Ends the match as it stands, or without a winner when it is abandoned. A match is settled only once.
    void Settle(bool isAbandoned);
    /// The opponent has left the match, which this device so wins.
    void SettleAsLeftAlone();
    /// To the grading window or the hall.
    void Leave();

    /// It has begun, and is neither settled nor left.
    bool IsRunning() const;
    /// The rounds booked so far, and so the index of the present one.
    int Round() const { return round; }
    /// What happens now has happened before on this device, so it earns nothing.
    bool IsReplaying() const { return step < stepsSeen; }
    /// It has booked a rally that it did not play, as after a restart, and so lacks what the other device carries from
    /// it. Only a round without a winner mends that.
    bool HasMissedRally() const { return hasMissedRally; }
    /// Of the whole logic state.
    uint64_t Hash() const;

    /// All that a logic step reads and changes: what the walk carries, the round's stream of chance, and where the
    /// round stands.
    struct StepState {
        StateWalk::Snapshot walked;
        std::optional<Engine::SeededRandom> stream;
        EGameState flow = EGameState::None;
        int step = 0;
    };
    /// Between two steps of a round.
    StepState SaveStep() const;
    /// Takes back the steps of this round since `saved`, and the round goes on from there, its rally still running; the
    /// steps that follow are replays. A step that state escapes from plays otherwise the second time, which is how the
    /// walk is proved whole.
    void RestoreStep(const StepState& saved);

    /// After each step that is not a replay: the round, the step within it, and `Hash`.
    Event<int, int, uint64_t> OnStep;

private:
    void Init() override;
    void Forget();
    void Restore(const StateWalk::Snapshot& saved);

    int round = 0;
    bool isInRound = false;
    bool hasMissedRally = false;
    /// The index of the step that is being played or comes next, and the most steps that this round has had.
    int step = 0;
    int stepsSeen = 0;
    StateWalk::Snapshot matchStart;
    StateWalk::Snapshot roundStart;
    /// After the step that decided this round's rally.
    std::optional<StateWalk::Snapshot> roundEnd;
};

}  // namespace Kestova
