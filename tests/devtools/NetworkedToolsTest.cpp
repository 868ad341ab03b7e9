/*
 * Runs developer input tools inside a lockstep match, where a test first begins the match and then
 * steps it into a rally. Results are read from the players' logic state and from sent, the list of
 * outgoing inputs.
 */
#include "data/GameConfigMgr.h"
#include "devtools/demos/TestAttack.h"
#include "engine/ui/Input.h"
#include "lockstep/LockstepTest.h"

using namespace Kestova;

namespace {

using NetworkedToolsTest = LockstepTest;

TEST_F(NetworkedToolsTest, TestAttackKicksAsTheRallyStarts) {
    Begin();
    Player(Chair::Left).GetNode().AddComponent<TestAttack>();
    StepFrames(2);
    NextRally(WinType::WinChair0);
    EXPECT_EQ(Player(Chair::Left).logic.curAttackState, EAttackBallType::FootAttack);
    EXPECT_EQ(Player(Chair::Right).logic.curAttackState, EAttackBallType::None);
}

TEST_F(NetworkedToolsTest, TheOwnKeysAreSentAndTheArrowsMoveTheRightPlayerAtOnce) {
    GameConfigMgr::GameMainConfig().testInput = true;
    Input::SetKeyBindings(false);
    Begin();
    StepsUntil(IsRallyOn);
    Match().IsServeBall = true;
    const FixedPoint start = Player(Chair::Right).logic.position.X;
    // Drops the inputs sent during the opening, so sent.back() can only come from the frames in
    // which the three keys are held.
    sent.clear();
    for (const char* key : {"d", "space", "left"}) Input::FeedKey(key, true);
    StepFrames(5);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().KeyStatus, 2);
    EXPECT_EQ(sent.back().SkillStatus, static_cast<int>(EAttackBallType::FootAttack));
    EXPECT_TRUE(Player(Chair::Right).logic.position.X < start);
}

}  // namespace
