#pragma once

#include <functional>
#include <string>
#include <vector>

/// How long something took, in milliseconds.
struct Cost {
    static Cost Of(const std::function<void()>& work);

    double byClock = 0;
    /// What this thread spent itself. Other programs on a busy machine disturb it far less, but it leaves out the
    /// wait for other threads.
    double ownWork = 0;
};

/// Notes what the first opening of each window costs, whoever opens it. That is its slowest frame from the one that
/// makes it until it has faded in and its parts have arrived, for nothing is loaded before it is drawn.
class Openings {
public:
    /// Takes every frame, after it was shown.
    void Note(Cost frame, int drawCalls);

    /// The frame that is being made belongs to an opening.
    bool IsWatching() const;
    bool HasSeen(std::string_view window) const;
    double Slowest() const;
    /// Which window opened slowest, and in which of its frames, counted from 1 for the one that made it.
    std::string SaySlowest() const;
    void PrintEach() const;

private:
    struct Opening {
        std::string window;
        Cost slowest;
        int slowestFrame = 0;
        int drawCalls = 0;
        int frames = 0;
    };

    const Opening* SlowestOpening() const;

    std::vector<std::string> Newcomers() const;

    std::vector<Opening> openings;
};
