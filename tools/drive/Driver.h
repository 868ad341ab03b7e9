#pragma once

#include <chrono>
#include <fstream>
#include <map>
#include <variant>

#include "app/GameRun.h"
#include "drive/Autoplayer.h"
#include "drive/Newcomer.h"
#include "engine/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Window.h"

/// "S", or "LOW-HIGH" for numbers drawn from that range.
struct Span {
    static Span FromText(std::string_view text);

    double low = 0;
    double high = 0;
};

struct DriverOptions {
    GameOptions game;
    std::string scene = GameRun::FirstScene;
    int32_t seed = 1;
    Vector2 size{1366, 768};
    int framesPerSecond = 100;
    /// Below `framesPerSecond`: each frame's length is drawn from the seed, down to this rate.
    int slowestFramesPerSecond = 0;
    bool isRealTime = false;
    /// Gets a line for each logic step of a networked match.
    std::filesystem::path trace;
    /// The calendar that the game starts on, in place of the system's.
    std::optional<DateTime> start;
};

/// Plays the real game from a script, without a display. The language is described in docs/architecture.md.
class Driver {
public:
    /// Starts the game and waits until it has loaded.
    explicit Driver(const DriverOptions& options);

    /// A command that fails is a `Failure` that names its line.
    void RunScript(std::istream& script, const std::string& name);
    /// Lets a `Monkey` play for that long, and prints which windows it has seen.
    void RunMonkey(double seconds);

private:
    /// What follows a command's name.
    struct Arguments {
        /// The first word.
        std::string first;
        std::string rest;
    };

    void StartTrace();
    void Execute(std::string_view line);
    bool WaitsForFrames();
    double NextFrameSeconds();
    /// From 0 to 1, by the pace's chance.
    double Draw() { return pace.Next() / static_cast<double>(SeededRandom::Modulus); }
    void Step();
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    /// Online, what has not come in virtual time gets as long again by the clock, for it may be up to the server.
    bool Await(const std::function<bool()>& condition, double seconds);

    void Wait(const Arguments& seconds);
    void Until(const Arguments& arguments);
    void Gone(const Arguments& arguments);
    void Seen(const Arguments& arguments);
    void Tap(const Arguments& path);
    void Press(const Arguments& path);
    void Release(const Arguments& path);
    void Key(const Arguments& arguments);
    void Type(const Arguments& text);
    void Expect(const Arguments& arguments);
    void Autoplay(const Arguments& state);
    void Date(const Arguments& date);
    void Open(const Arguments& name);
    void Get(const Arguments& key);
    void Put(const Arguments& arguments);
    void Tree(const Arguments&);
    void Shot(const Arguments& file);

    struct Finger {
        int id = 0;
        Vector2 position;
    };

    DriverOptions options;
    std::ofstream trace;
    GameRun run;
    /// Made for the first picture.
    std::optional<Window> window;
    /// Whoever plays the own seat.
    std::variant<std::monostate, Autoplayer, Newcomer> bot;
    /// For the lengths of frames and waits, so that a seed gives a player's pace as well as the game's chance.
    SeededRandom pace;
    /// By the path that each was pressed on.
    std::map<std::string, Finger> fingers;
    FixedPoint matchTime;
    int nextFingerId = 0;
    bool isLingering = false;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};
