#include "drive/Autoplayer.h"
#include "localmatch/CourtTest.h"

namespace {

using namespace EXName;

/// The driver's bot against the medium AI. The parameter is the own role; the rival has the next one.
class WholeMatch : public CourtTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EveryRole, WholeMatch, testing::Values(10000, 20000, 30000, 40000, 50000, 60000));

TEST_P(WholeMatch, IsPlayedToTheSettlementWithRalliesAndUltimates) {
    Kestova::GameMainConfig& tuning = Kestova::GameConfigMgr::GameMainConfig();
    tuning.rightPlayIsAI = tuning.testActive = true;
    tuning.AILevel = Kestova::AILevelStr::中等;
    Machine().GameMode = EGameMode::Common;
    TakeTheField(GetParam(), GetParam() % 60000 + 10000);

    int strikes = 0;
    Kestova::GameMgr::Instance().EXAttackBall.Add(&Me(), [&strikes] { ++strikes; });
    Autoplayer bot(1);
    const auto isSettled = [&bot] {
        bot.Play();
        return Machine().GameState() == EGameState::GameOver && Scene::Find("UIGameSettle");
    };
    ASSERT_TRUE(StepUntil(isSettled, 600));

    const Kestova::GameSocre& score = Match().gameSocre;
    EXPECT_EQ(std::max(score.allLeftScore, score.allRightScore), Match().minGameCount);
    EXPECT_GE(strikes, 2 * (score.allLeftScore + score.allRightScore));
    EXPECT_GT(Me().spaceSkillCount, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
