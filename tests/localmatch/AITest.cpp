/*
 * Checks the computer rival of a local match. The fixture puts a controller on the rival that
 * takes its traits from a row the test owns, then serves and steps the game until the rival has
 * struck the ball or the rally is over. Between rallies it clears the score and takes the serve
 * again, so one test can play many. Other tests look at how a level is drawn and at the table of
 * points where a flying ball can be met.
 */
#include "data/profile/UserData.h"
#include "localmatch/CourtTest.h"
#include "localmatch/ai/PlayerAIControl.h"
#include "localmatch/ai/PlayerAIControl2.h"

namespace {

using namespace EXName;
using Kestova::AILevelStr;

class AITest : public CourtTest {
protected:
    /// Gives the rival an AI that goes by `row`.
    void StartRallyAgainstAI(int kind = 10000) {
        StartRally(kind);
        // The AI is given a pointer to the row, so a test can change a trait between rallies
        // without a new controller.
        Rival().GetNode().AddComponent<PlayerAIControl>()->SetAIConfig(&row);
    }

    /// Serves, and tells whether the rival strikes the ball before the rally ends.
    bool IsServeReturned() {
        Me().OnAttack();
        StepUntil([] { return Ball().lastAttackPlayer == &Rival() || Machine().GameState() != EGameState::GameStart; });
        return Ball().lastAttackPlayer == &Rival();
    }

    void StartNextRally() {
        AwaitState(EGameState::MinGameEnd);
        Match().gameSocre = {};
        AwaitState(EGameState::GameStart);
        Match().ServeBallPlayer = Match().my;
        StepSeconds(1);
    }

    /// Never late, never wrong, and it never smashes.
    PlayerAIControl::Config row = [] {
        PlayerAIControl::Config flawless;
        flawless.dampingPre = 100;
        return flawless;
    }();
};

TEST_F(AITest, ARollOnABoundaryGoesToTheLowerLevel) {
    // The chances add up to 30, 60, 80, 90, 95 and 99. A roll of 30 is still in the first band, 31
    // in the second and 99 in the last, while 100 lies past them all and gives 引导.
    const Kestova::XmlConfig::LevelChances chances{{30, 30, 20, 10, 5, 4}};
    EXPECT_EQ(PlayerAIControl::LevelOfRoll(chances, 30), AILevelStr::菜鸟);
    EXPECT_EQ(PlayerAIControl::LevelOfRoll(chances, 31), AILevelStr::简单);
    EXPECT_EQ(PlayerAIControl::LevelOfRoll(chances, 99), AILevelStr::噩梦);
    EXPECT_EQ(PlayerAIControl::LevelOfRoll(chances, 100), AILevelStr::引导);
}

TEST_F(AITest, TheTutorialAndTheClonesHaveTheirRows) {
    StartRally();
    Kestova::UserData::Instance().isGuide = true;
    EXPECT_EQ(PlayerAIControl::RandomAIConfig()->Level, "引导");
    EXPECT_NE(PlayerAIControl::SetConfigData("噩梦", 6), nullptr);
    EXPECT_EQ(PlayerAIControl::SetConfigData("噩梦", 99), nullptr);
}

TEST_F(AITest, AFlawlessAIReturnsEveryServeIntoTheCourt) {
    StartRallyAgainstAI();
    for (int rally = 0; rally < 10; ++rally) {
        ASSERT_TRUE(IsServeReturned()) << rally;
        AwaitState(EGameState::MinGameEnd);
        // Nobody plays on after the serve, so a return that lands in the court wins the point for
        // the rival.
        EXPECT_EQ(Match().CurWinPlayer, Match().enemy) << rally;
        StartNextRally();
    }
}

TEST_F(AITest, ItStandsStillUntilItHasReacted) {
    row.ReactionTime = {Vector2(5)};
    StartRallyAgainstAI();
    Me().OnAttack();
    ASSERT_TRUE(StepUntil([] { return Match().IsServeBall; }));
    const float x = Rival().Getpos().x;
    StepSeconds(1);
    EXPECT_EQ(Rival().Getpos().x, x);
}

TEST_F(AITest, ItMisjudgesOnlyOnceItsSureStrokesAreUsedUp) {
    // The guess is off by -4, yet the one sure stroke still goes right; with none left the serve
    // is missed.
    row.offsetRangeAndPro = {Vector3(-4, -4, 100)};
    row.NoErrors = {Vector2(1)};
    StartRallyAgainstAI();
    EXPECT_TRUE(IsServeReturned());
    row.NoErrors = {Vector2(0)};
    StartNextRally();
    EXPECT_FALSE(IsServeReturned());
}

TEST_F(AITest, ItChasesARainAndCanReturnTheRealBall) {
    StartRallyAgainstAI(40000);
    int returned = 0;
    for (int rain = 0; rain < 10; ++rain) {
        HangBall();
        // Forgets the last striker, who could otherwise pass for a return of this rain.
        Ball().lastAttackPlayer = nullptr;
        Me().OnUseSpaceSkill();
        StepUntil([] { return Ball().lastAttackPlayer == &Rival() || Machine().GameState() != EGameState::GameStart; });
        returned += Ball().lastAttackPlayer == &Rival();
        StartNextRally();
    }
    EXPECT_GE(returned, 8);
}

TEST_F(AITest, TheInterceptTableFollowsTheFlightAndTheSecondControllerWalksToIt) {
    StartRally();
    Rival().GetNode().AddComponent<PlayerAIControl2>();
    Me().OnAttack();
    ASSERT_TRUE(StepUntil([] { return Match().IsServeBall; }));

    const AIBallData& table = AIBallData::Instance();
    for (const EAttackBallType stroke : {EAttackBallType::FootAttack, EAttackBallType::HeadAttack}) {
        const Vector2 left = table.AILeftAttackDic.At(stroke).AttackPoint.ToVector2();
        const Vector2 right = table.AIRightAttackDic.At(stroke).AttackPoint.ToVector2();
        EXPECT_LT(left.x, right.x);
        // Each point must lie on the ball's present path: the path's height at its x has to match
        // its y.
        EXPECT_NEAR(Ball().GetBallPathHight(left.x), left.y, 0.01f);
        EXPECT_NEAR(Ball().GetBallPathHight(right.x), right.y, 0.01f);
    }
    EXPECT_TRUE(StepUntil([] { return Rival().curAttackState != EAttackBallType::None; }, 2));
}

}  // namespace
