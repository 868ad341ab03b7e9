#pragma once

#include "drive/NetworkedBot.h"
#include "drive/Seat.h"
#include "engine/Engine.h"

namespace EXName {
class KestoPlayer;
}

/// Plays the own seat as a fair player would: it watches the court and presses keys, a little late and a little off.
/// It changes nothing in the game by itself, and has its own chance so as not to disturb the game's.
class Autoplayer {
public:
    explicit Autoplayer(int32_t seed) : chance(seed), networked(seed) {}

    /// Before each frame.
    void Play();
    void ReleaseKeys() { hands.Release(); }

private:
    using Keys = Seat::Keys;

    /// How it takes the coming ball; drawn anew at every strike.
    struct Plan {
        /// The game time at which it has read the flight.
        double readAt = 0;
        float misplacement = 0;
        /// Seconds between the press and the ball's coming into reach.
        float lead = 0;
        bool wantsHeader = false;
        bool wantsSmash = false;
        bool wantsUltimate = false;
    };

    Keys Decide(const EXName::KestoPlayer& player);
    void Watch(const EXName::KestoPlayer& player);
    void DrawPlan();
    Keys Serve(const EXName::KestoPlayer& player) const;
    Keys Receive(const EXName::KestoPlayer& player) const;
    bool WillBeInReach(const EXName::KestoPlayer& player) const;

    bool Roll(int percent) { return chance.Next(0, 100) < percent; }

    SeededRandom chance;
    NetworkedBot networked;
    Seat::Hands hands;
    Plan plan;
    /// Where the flight that `plan` is for ends; none before the serve.
    std::optional<float> landing;
    Vector2 ballPosition{0};
    Vector2 ballVelocity{0};
};
