/*
 * Drives a frame scheduler with the fixture as its callback and records which logic frames it
 * plays. Run steps the engine and then the scheduler once per rendered frame; the scheduler asks
 * IsFramePresent and calls DoLogicUpdate, which fills played.
 */
#include "game/fixed/FSTime.h"
#include "lockstep/match/FrameSyncCenter.h"
#include "support/EngineTest.h"

namespace {

using MKFrameSync::Componet::FSTime;
using testing::ElementsAre;
using testing::IsEmpty;

class SchedulerTest : public EngineTest, MKFrameSync::Client::IFrameSync {
protected:
    SchedulerTest() {
        scheduler.Init(0.05f);
        scheduler.IsPlay = true;
    }

    void Run(double seconds) {
        for (long frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) {
            StepFrames();
            scheduler.OnUpdate(false);
        }
    }

    MKFrameSync::Client::FrameSyncCenter scheduler{*this};
    std::vector<int> played;
    int missing = -1;

private:
    bool IsFramePresent(int frame) override { return frame != missing; }
    void DoLogicUpdate(int frame) override { played.push_back(frame); }
};

TEST_F(SchedulerTest, PlaysEachPresentFrameThreeTimesAndNoMissingOne) {
    Run(1);
    EXPECT_THAT(played, IsEmpty());

    scheduler.TargetFrame = 2;
    missing = 1;
    Run(1);
    // Frame 0 plays three times, then the gap at 1 holds back frame 2 as well.
    EXPECT_THAT(played, ElementsAre(0, 0, 0));
    EXPECT_EQ(FSTime::Current().fixTime, FSTime::Current().fixedDeltaTime * 3);

    missing = -1;
    Run(1);
    EXPECT_THAT(played, ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2));
    EXPECT_EQ(scheduler.CurFrame(), 3);

    scheduler.ResetData();
    scheduler.TargetFrame = 9;
    Run(1);
    // A reset ends play, so the new target adds nothing to the nine calls.
    EXPECT_EQ(played.size(), 9u);
    EXPECT_EQ(FSTime::Current().fixTime, 0);
}

TEST_F(SchedulerTest, IsPacedOnRealTimeAndSavesNoneUp) {
    Time::SetScale(0);
    Run(5);
    scheduler.TargetFrame = 9999;
    Run(1);
    EXPECT_NEAR(played.size(), 120, 1);

    scheduler.SetPlaySpeed(1000);
    Run(frameSeconds);
    // One pass adds about 600 calls, or 200 frames, not the whole backlog.
    EXPECT_NEAR(played.size(), 720, 2);
}

}  // namespace
