#pragma once

#include <deque>
#include <map>

#include "drive/Autoplayer.h"
#include "engine/Engine.h"

/// Plays as nobody should: taps on whatever is on the screen, keys, drags, waits, other screen sizes and other days.
/// One seed gives one run. It finds what a player could not forgive: an operation that the game abandons, a balance
/// below zero, and a screen from which nothing leads back to the hall.
class Monkey {
public:
    /// `step` runs one frame of the game.
    Monkey(int32_t seed, std::function<void()> step);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// What it finds is a `Failure` that lists the last things that it did.
    void Play(double seconds);
    /// How often it has seen each window open.
    const std::map<std::string, int>& Visits() const { return visits; }

private:
    struct Target {
        std::string name;
        Vector2 point;
    };

    void Act();
    void Tap();
    void Hold();
    void TapTwoAtOnce();
    void TapAnywhere();
    void Drag();
    void PressKey();
    void Type();
    void Idle();
    void PlayWell();
    void Resize();
    void JumpInTime();
    void FindTreasure();

    /// The less a control has been tried, the likelier it is.
    std::optional<Target> ChooseTarget();
    Vector2 AnyPoint();
    void Touch(Vector2 point, double seconds);
    void Pass(double seconds);
    void Note(const std::string& deed);
    void Watch();
    void CountVisits();

    int Below(int end) { return chance.Next(0, end); }
    const auto& OneOf(const auto& list) { return list[Below(static_cast<int>(std::size(list)))]; }

    SeededRandom chance;
    std::function<void()> step;
    Autoplayer bot;
    bool isPlayingWell = false;
    Log::Sink outerSink;
    std::string abandoned;

    std::map<std::string, int> tries;
    std::map<std::string, int> visits;
    std::vector<Ref<Node>> openWindows;
    std::deque<std::string> trail;
    /// Since it was last in the hall.
    int deedsAway = 0;
    double lastWithWindow = 0;
};
