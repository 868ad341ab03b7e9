#pragma once

#include "drive/NetworkedBot.h"
#include "drive/Seat.h"

namespace EXName {
class KestoPlayer;
}

/// Plays the own seat as someone in his first hour does. It knows only what the screen shows: where the ball is drawn
/// and how it moves, the landing marker, and where the players stand; never the path that the ball has been given.
/// It takes a quarter of a second to react to each strike, and presses at its own guess of the moment, a tenth of a
/// second off either way. A networked match it plays as the other bot does.
class Newcomer {
public:
    explicit Newcomer(int32_t seed) : chance(seed), networked(seed) {}

    /// Before each frame.
    void Play();
    void ReleaseKeys() { hands.Release(); }

private:
    using Keys = Seat::Keys;

    /// The flight as it looks now.
    struct Sight {
        Vector2 position{0};
        Vector2 velocity{0};
        /// Which way the ball goes across the court: -1, 0 (still) or 1.
        int direction = 0;
    };

    Keys Decide(const EXName::KestoPlayer& player);
    bool IsOwnServe(const EXName::KestoPlayer& player) const;
    void Watch(const EXName::KestoPlayer& player);
    void SeeStrike();
    void ForgetFlight();
    Keys Receive(const EXName::KestoPlayer& player, float marker);
    /// Where the ball will come down to the height, on a parabola through the ball, along its motion, to the marker.
    float GuessCrossing(float marker, float height) const;

    SeededRandom chance;
    NetworkedBot networked;
    Seat::Hands hands;
    Sight sight;
    bool hasSeenBall = false;
    /// Game time of the last strike that it has seen.
    double struckAt = 0;
    /// How far off its press will be for this ball, in seconds; positive is late.
    float pressError = 0;
    bool hasPressed = false;
    /// Where the landing marker of this flight stands, and when it showed there.
    std::optional<float> landing;
    double landingSeenAt = 0;
    /// Where it last saw a landing marker, of this flight or of one before.
    float markerPlace = 0;
    /// When it saw that it is to serve; below 0 while it is not.
    double ownServeSeenAt = -1;
};
