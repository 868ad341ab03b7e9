/*
 * Checks that with testInput on, one keyboard serves the ball and then steers both players at the
 * same time.
 */
#include "engine/ui/Input.h"
#include "localmatch/CourtTest.h"

namespace EXName {
namespace {

using DeveloperKeysTest = CourtTest;

TEST_F(DeveloperKeysTest, OneKeyboardPlaysBothSides) {
    StartRally();
    Kestova::GameConfigMgr::GameMainConfig().testInput = true;
    Input::SetKeyBindings(false);
    Input::FeedKey("1", true);
    ASSERT_TRUE(StepUntil([] { return Match().IsServeBall; }, 2));

    Ball().SetPathStop();
    // Hung at height 9, the ball cannot land and end the rally while the players walk.
    HangBall();
    StepSeconds(1);
    const float own = Me().Getpos().x, rival = Rival().Getpos().x;
    for (const char* key : {"D", "Left"}) Input::FeedKey(key, true);
    StepSeconds(0.5);
    EXPECT_GT(Me().Getpos().x, own + 0.5f);
    EXPECT_LT(Rival().Getpos().x, rival - 0.5f);
}

}  // namespace
}  // namespace EXName
