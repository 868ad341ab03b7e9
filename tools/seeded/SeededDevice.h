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

    explicit SeededDevice(RenderFrame render) : renderFrame(std::move(render)) {}

    static Kestova::MatchSeats SeatsOf(int number);
    static uint64_t Mix(uint64_t hash, uint64_t word);

    /// From the hall or any other screen, and back out.
    Trace Play(int number, int ownChair, int framesPerSecond);

    /// Off for timing: no hashes and no tally.
    bool isWatching = true;
    Tally tally;
    /// Spent in logic steps so far.
    double logicSeconds = 0;

private:
    OnlineGame::Define::WinType PlayRound(int32_t seed, int framesPerSecond);
    void Watch();
    void WatchPlayer(Kestova::KestoPlayer& player);

    bool IsFramePresent(int /*frame*/) override { return !verdict; }
    void DoLogicUpdate(int frame) override;
    void SendFrameUpdate(uint8_t /*KeyStatus*/, uint8_t /*SkillStatus*/) override {}
    void SendRoundGameEnd(OnlineGame::Define::WinType winner) override { verdict = winner; }
    void ExitGame(bool /*isForce*/) override {}

    RenderFrame renderFrame;
    MKFrameSync::Client::FrameSyncCenter scheduler{*this};
    std::vector<RandomKeys> chairs;
    MKFrameSync::Network::OneFrame keys;
    int keysFrame = -1;
    std::optional<OnlineGame::Define::WinType> verdict;
    Trace trace;
};
