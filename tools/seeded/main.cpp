/*
 * Plays the same numbered matches in two passes, first from the left chair and then from the
 * right, and fails at the first match whose traces differ. The left pass keeps to one frame rate
 * and prints each match and the tally. The right pass changes its frame rate from match to match
 * and has some rounds cut. If both agree, the left hashes are folded into one digest that stands
 * for the whole run.
 */
#include "app/GameRun.h"
#include "engine/Engine.h"
#include "seeded/SeededDevice.h"

namespace {

constexpr int LeftFramesPerSecond = 20;
/// The right chair takes these in turn.
constexpr std::array RightFramesPerSecond{4, 13, 30, 60, 144};

/// One device, with a profile and a presentation's chance of its own. The right one has a bad connection.
class Device {
public:
    // The presentation's seed is 1 for the left device and 2 for the right, so a trace that
    // depended on it would differ between them.
    explicit Device(int ownChair) : chair(ownChair), run(Options(), {.seed = ownChair + 1}) {
        run.isStrict = true;
        while (run.IsLoading()) run.Step(0.01);
        run.Step(0.01);
    }

    SeededDevice::Trace Play(int number, int framesPerSecond) {
        return seeded.Play(number, {.ownChair = chair, .framesPerSecond = framesPerSecond, .hasCuts = chair == 1});
    }
    const Tally& GetTally() const { return seeded.tally; }

private:
    // Static, because the constructor calls it while the members are still being set up.
    static GameOptions Options() {
        GameOptions options;
        options.skipsTutorial = options.isOffline = true;
        return options;
    }

    int chair;
    GameRun run;
    // Declared after `run`, which its callback steps, and therefore destroyed before it.
    SeededDevice seeded{[this](double seconds) { run.Step(seconds); }};
};

std::vector<SeededDevice::Trace> PlayOnTheLeft(int first, int count) {
    Device device(0);
    std::vector<SeededDevice::Trace> traces;
    for (int number = first; number < first + count; ++number) {
        const SeededDevice::Trace trace = traces.emplace_back(device.Play(number, LeftFramesPerSecond));
        const Kestova::MatchSeats seats = SeededDevice::SeatsOf(number);
        fmt::print("match {} roles {} {} steps {} hash {:016x}\n", number, seats[0].roleid, seats[1].roleid,
                   trace.steps, trace.hash);
    }
    for (const auto& [name, times] : device.GetTally()) fmt::print("{}: {}\n", name, times);
    return traces;
}

// Backwards, so that anything that one match leaves to the next differs too.
void CompareOnTheRight(int first, const std::vector<SeededDevice::Trace>& left) {
    // The left device was local to its own function, so its game is gone before this one starts.
    Device device(1);
    for (int index = static_cast<int>(left.size()) - 1; index >= 0; --index) {
        const int number = first + index;
        // Chosen by the match's number and not by its place in the run, so match 7 gets 30 frames
        // a second whatever `--first` says.
        const int framesPerSecond = RightFramesPerSecond.at(number % RightFramesPerSecond.size());
        if (device.Play(number, framesPerSecond) != left.at(index)) Fail("the chairs disagree on match {}", number);
    }
}

int ParseCount(const std::string& text) {
    // With both options held to this, the sum of first and count stays far inside an `int`.
    constexpr int Most = 1'000'000;
    const int count = Parse<int>(text);
    if (count < 0 || count > Most) Fail("{} is not between 0 and {}", text, Most);
    return count;
}

}  // namespace

int main(int count, char** arguments) {
    int first = 0;
    int matches = 36;
    CommandLine line("kestova-lockstep [options]",
                     "Plays seeded networked matches of random input from both chairs, at different frame rates, and "
                     "prints their hashes. Fails when the chairs disagree.");
    line.Add("--matches N", "how many to play (36, one for each pairing of roles)",
             [&](const std::string& text) { matches = ParseCount(text); });
    line.Add("--first N", "the number of the first (0)", [&](const std::string& text) { first = ParseCount(text); });

    return line.Run(count, arguments, [&](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        const std::vector<SeededDevice::Trace> traces = PlayOnTheLeft(first, matches);
        CompareOnTheRight(first, traces);
        // The order of the matches counts in the digest. With `--matches 0` nothing is mixed in
        // and it prints as zero.
        uint64_t digest = 0;
        for (const SeededDevice::Trace& trace : traces) digest = SeededDevice::Mix(digest, trace.hash);
        fmt::print("digest {:016x}\n", digest);
    });
}
