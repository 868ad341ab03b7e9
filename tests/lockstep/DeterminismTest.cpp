#include "seeded/SeededDevice.h"
#include "support/GameTest.h"

namespace {

/// The first six have each role against itself, and the next six each role against another. `kestova-lockstep` plays
/// as many as one likes.
constexpr int Matches = 12;
/// Every build on every processor must come to this. After a change to the rules or to their tables, the new one is
/// the last line of `kestova-lockstep --matches 12`.
constexpr uint64_t RecordedDigest = 0x03e29a15d4617636;

class DeterminismTest : public GameTest {
protected:
    SeededDevice device{[this](double seconds) {
        frameSeconds = seconds;
        StepFrames();
    }};
};

TEST_F(DeterminismTest, SeededMatchesMeetTheRecordedDigest) {
    uint64_t digest = 0;
    for (int number = 0; number < Matches; ++number) {
        digest = SeededDevice::Mix(digest, device.Play(number, {.ownChair = number % 2, .framesPerSecond = 2}).hash);
    }
    EXPECT_EQ(digest, RecordedDigest);

    for (const char* occurrence :
         {"strike HeadAttack", "strike SmashAttack", "knock-down", "ultimate 10000", "ultimate 20000", "ultimate 30000",
          "ultimate 40000", "ultimate 50000", "ultimate 60000", "skill 300", "skill 400", "skill 500", "skill 1200"}) {
        EXPECT_GT(device.tally[occurrence], 0) << occurrence;
    }
}

// A step that changes state which the walk does not carry plays otherwise the second time, and the test names the step;
// in a match between devices the same fault would show only as a disagreement rounds later.
TEST_F(DeterminismTest, EveryStepPlaysAlikeWhenItIsTakenBackAndPlayedAgain) {
    // Between them they have every role, every ultimate, the rain among them, and every skill that the seeded matches
    // use. The right chair's device also breaks rounds off, so that steps are taken back within replays too.
    for (const int number : {15, 16, 20, 22}) {
        const SeededDevice::Circumstances circumstances{.ownChair = number % 2, .framesPerSecond = 2};
        const SeededDevice::Trace plain = device.Play(number, circumstances);
        SeededDevice::Circumstances retaking = circumstances;
        retaking.hasCuts = circumstances.ownChair == 1;
        retaking.retakesSteps = true;
        EXPECT_EQ(device.Play(number, retaking), plain) << number;
    }
    EXPECT_GT(device.tally["retaken step"], 0);
}

TEST_F(DeterminismTest, TheChairsAgreeAtDifferentFrameRatesAndAfterReplays) {
    // Each role has a turn.
    for (const int number : {13, 28, 20, 12}) {
        EXPECT_EQ(device.Play(number, {.ownChair = 0, .framesPerSecond = 3}),
                  device.Play(number, {.ownChair = 1, .framesPerSecond = 41, .hasCuts = true}))
            << number;
    }
}

}  // namespace
