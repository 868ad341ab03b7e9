/*
 * Plays whole local matches up to the settlement window, for every pairing of the listed roles,
 * with a bot on one side and the AI on the other, and then checks the score and that strikes,
 * skills and ultimates took place. A further test has the bot's hands deal with the mystery box
 * while another window covers it.
 */
#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "drive/Autoplayer.h"
#include "drive/Seat.h"
#include "localmatch/CourtTest.h"

namespace {

using namespace EXName;

/// The driver's bot, with every skill, against the medium AI. The parameters are the own role and the rival's.
class WholeMatch : public CourtTest, public testing::WithParamInterface<std::tuple<int, int>> {};
const auto Roles = testing::Values(10000, 20000, 30000, 40000, 50000, 60000);
INSTANTIATE_TEST_SUITE_P(EveryPairing, WholeMatch, testing::Combine(Roles, Roles));

TEST_P(WholeMatch, IsPlayedToTheSettlementWithRalliesAndUltimates) {
    Kestova::GameMainConfig& tuning = Kestova::GameConfigMgr::GameMainConfig();
    tuning.rightPlayIsAI = tuning.testActive = true;
    tuning.AILevel = Kestova::AILevelStr::中等;
    Machine().GameMode = EGameMode::Common;
    TakeTheField(std::get<0>(GetParam()), std::get<1>(GetParam()));
    for (int kind = 100; kind <= 1200; kind += 100) Me().AddSkill(kind, 1);

    int strikes = 0;
    Kestova::GameMgr::Instance().EXAttackBall.Add(&Me(), [&strikes] { ++strikes; });
    Autoplayer bot(1);
    // The condition also plays: StepUntil asks it again and again, and the bot makes its move each
    // time before the state is looked at.
    const auto isSettled = [&bot] {
        bot.Play();
        return Machine().GameState() == EGameState::GameOver && Scene::Find("UIGameSettle");
    };
    ASSERT_TRUE(StepUntil(isSettled, 600));

    const Kestova::GameSocre& score = Match().gameSocre;
    EXPECT_EQ(std::max(score.allLeftScore, score.allRightScore), Match().minGameCount);
    // With totals of 3 and 1, for example, there must have been at least 5 strikes, so some balls
    // were returned.
    EXPECT_GT(strikes, score.allLeftScore + score.allRightScore);
    EXPECT_GT(Me().spaceSkillCount, 0);
    EXPECT_GT(Me().triggerSkillCount, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

// The words that decline the box appear after a while, beneath an advert that was opened from the box at once.
TEST_F(CourtTest, TheBotDeclinesTheMysteryBoxOnlyWhenItCanReadTheWords) {
    TakeTheField();
    for (auto& box : Kestova::GameConfigMgr::mysticalBox->boxAwardItems) box.gameBoxProbability = 100;
    Windows().CreateUIByPath(UIPathDefine::UIMysticalBox);
    StepFrames(2);
    Tap("UIMysticalBox/getBtn");
    ASSERT_TRUE(Scene::Find("UIHouseAdvert"));

    Seat::Hands hands;
    // The result after the comma is false, so StepUntil does not stop early and the hands keep
    // acting for the whole time given.
    const auto play = [&](double seconds) { StepUntil([&] { return hands.Play({}), false; }, seconds); };
    play(4);
    ASSERT_TRUE(Scene::Find("UIMysticalBox/Decline"));
    EXPECT_TRUE(Scene::Find("UIHouseAdvert"));

    Tap("UIHouseAdvert/Close");
    play(1);
    EXPECT_FALSE(Scene::Find("UIMysticalBox"));
    EXPECT_TRUE(Scene::Find("UIGameSettle"));
}

}  // namespace
