#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lockstep/match/FrameSyncCenter.h"
#include "lockstep/match/IMatchHost.h"
#include "seeded/RandomKeys.h"

/// What happened in some matches, by name, so that a comparison can show that it has compared something.
using Tally = std::map<std::string, int>;

/// One device of a networked match that needs no peer: the roles, skills, seeds and both chairs' keys all follow from
/// the match's number. Any 36 numbers in a row have every pairing of roles. It plays in the game that is running.
class SeededDevice final : private Kestova::IMatchHost, private MKFrameSync::Client::IFrameSync {
public:
    /// Lets that many seconds pass in one rendered frame.
    using RenderFrame = std::function<void(double seconds)>;

    struct Trace {
        bool operator==(const Trace&) const = default;

        int steps = 0;
        /// Of the logic state after each step.
        uint64_t hash = 0;
    };

    /// None of this may change the trace.
    struct Circumstances {
        int ownChair = 0;
        int framesPerSecond = 20;
        /// Some rounds are broken off and played again from their start, as after a lost connection.
        bool hasCuts = false;
        /// Each logic step is played, taken back and played again, which must come to the same; a step that does not
        /// is a `Failure`.
        bool retakesSteps = false;
    };

    explicit SeededDevice(RenderFrame render) : renderFrame(std::move(render)) {}

    static Kestova::MatchSeats SeatsOf(int number);
    static uint64_t Mix(uint64_t hash, uint64_t word);

    /// From the hall or any other screen, and back out.
    Trace Play(int number, const Circumstances& given);

    /// Off for timing: no hashes and no tally.
    bool isWatching = true;
    Tally tally;
    /// Spent in logic steps so far.
    double logicSeconds = 0;
    /// Hashes every step even when not watching, and counts the time apart; it is part of `logicSeconds`.
    bool timesHashes = false;
    double hashSeconds = 0;

private:
    OnlineGame::Define::WinType PlayRound(int32_t seed);
    /// From the round's start, up to its verdict or that network frame.
    void PlayFrames(int32_t seed, int lastFrame);
    void PlayStepTwice();
    void Watch();
    void WatchPlayer(Kestova::KestoPlayer& player);

    bool IsFramePresent(int /*frame*/) override { return !verdict; }
    void DoLogicUpdate(int frame) override;
    void SendFrameUpdate(uint8_t /*KeyStatus*/, uint8_t /*SkillStatus*/) override {}
    void SendRoundGameEnd(OnlineGame::Define::WinType winner) override { verdict = winner; }
    void ExitGame(bool /*isForce*/) override {}

    RenderFrame renderFrame;
    MKFrameSync::Client::FrameSyncCenter scheduler{*this};
    Circumstances circumstances;
    std::vector<RandomKeys> chairs;
    MKFrameSync::Network::OneFrame keys;
    int keysFrame = -1;
    std::optional<OnlineGame::Define::WinType> verdict;
    Trace trace;
};
