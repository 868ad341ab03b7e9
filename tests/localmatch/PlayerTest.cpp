/*
 * Puts the players of an offline match into single situations and checks scores, strokes, stamina,
 * knock-downs and task counters. A test begins with StartRally or TakeTheField, changes something
 * on Me(), Rival(), Ball() or Machine(), lets simulated time run through the Step and Await
 * helpers and then reads the result. Me() plays on the negative x half and Rival() on the positive
 * one, so the sign of a position tells whose half it lies in.
 */
#include "data/Music.h"
#include "data/profile/UserData.h"
#include "frame/audio/AudioMgr.h"
#include "frame/entry/GameMainKestova.h"
#include "localmatch/CourtTest.h"

namespace {

using namespace EXName;
using Kestova::GameConfigMgr;
using Kestova::UserData;

using PlayerTest = CourtTest;

class EveryRole : public PlayerTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Player, EveryRole, testing::Values(10000, 20000, 30000, 40000, 50000, 60000));

TEST_P(EveryRole, ServesIntoTheOtherHalfFromBothChairsWhenTheCountdownRunsOut) {
    StartRally(GetParam());
    // Nobody returns the ball, so the receiver loses the rally and serves the next.
    AwaitState(EGameState::MinGameEnd);
    EXPECT_EQ(Match().gameSocre.curLeftScore, 1);
    AwaitState(EGameState::GameStart);
    AwaitState(EGameState::MinGameEnd);
    EXPECT_EQ(Match().gameSocre.curRightScore, 1);
    EXPECT_FALSE(Match().CurIsOutSide);
    EXPECT_EQ(Me().dougCount, 1);
}

TEST_P(EveryRole, SmashesWithTheFootAtTheBallAndLandsAgain) {
    StartRally(GetParam());
    const Vector3 ball{-1.5f, 4.2f, 0};
    HangBall(ball);
    EXPECT_FALSE(Me().IsMeetSmashAttack()) << "a smash takes a pip";
    // One pip pays for exactly one smash: without it the check above refuses, and the strike
    // brings the count back to 0. OnAttack is given no stroke here, so the player itself has to
    // pick the smash.
    Me().dougCount = 1;
    Me().OnAttack();
    ASSERT_TRUE(StepUntil([] { return Me().smashCount == 1; }, 1));
    EXPECT_LT(glm::distance(Vector2(Me().SkeletonSeries("RightFoot")->Position()), Vector2(ball)), 0.7f);
    EXPECT_EQ(Me().dougCount, 0);
    EXPECT_GT(Ball().GetPathFallPlanePoint(), 0);
    StepSeconds(0.45);
    EXPECT_EQ(Me().Getpos().y, PlayerBehaviour::StandingHeight);
}

// Leaves once early and once later in the entry. The five seconds after the exit give a countdown
// that was left running the time to start a rally, which would move the state away from ExitGame.
TEST_F(PlayerTest, LeavingDuringTheEntryStartsNoRally) {
    for (const double seconds : {0.3, 2.0}) {
        TakeTheField();
        StepSeconds(seconds);
        Machine().GameForceToExit();
        StepFrames(5);
        Windows().CloseAll(true);
        StepSeconds(5);
        EXPECT_EQ(Machine().GameState(), EGameState::ExitGame);
    }
}

TEST_F(PlayerTest, TheServerKeepsToTheBackUntilTheServe) {
    StartRally();
    // For both players a direction of 1 leads to the net. The server is stopped at half its
    // LeftMoveRange, while the receiver may go on until only its body width is left. Once the ball
    // hangs the server has the same limit, hence the second walk.
    Walk(Me(), 1, 1);
    EXPECT_FLOAT_EQ(Me().Getpos().x, Me().LeftMoveRange / 2);
    Walk(Rival(), 1, 1);
    EXPECT_FLOAT_EQ(Rival().Getpos().x, Rival().GetBodyWight());
    HangBall();
    Walk(Me(), 1, 1);
    EXPECT_FLOAT_EQ(Me().Getpos().x, -Me().GetBodyWight());
}

TEST_F(PlayerTest, AKickIsGradedByHowFarTheClipIsWhenTheBallArrives) {
    StartRally();
    const auto& timing = *Me().GetAnimEnterColliderHight(Stroke::Foot);
    // Starts a kick, lets the clip run to the given percentage and only then puts the ball where
    // the player meets it, so that the percentage decides the grade. Gives the landing point if
    // the strike counter rose and nothing if the kick missed.
    const auto kickWithBallAt = [&](float percent) {
        StepUntil([] { return Me().IsAnimStandby(); });
        HangBall();
        const int strikes = Me().GameRecord().attackBallCount;
        Me().OnAttack(Stroke::Foot);
        StepUntil([&] { return Me().m_Animator->Current().normalizedTime * 100 >= percent; });
        Ball().SetFollowing(Me().OnGetServeBallPos());
        StepFrames(1);
        const float landing = Ball().GetPathFallPlanePoint();
        Ball().SetPathStop();
        HangBall();
        return Me().GameRecord().attackBallCount > strikes ? std::optional(landing) : std::nullopt;
    };

    // An empty optional compares as less than any number, so GT also fails when the kick missed.
    // LT would pass on a miss, which is why the bad kick is read with value(), which throws on an
    // empty one.
    EXPECT_GT(kickWithBallAt(timing.inPer + 1), 2);
    EXPECT_EQ(Me().GameRecord().perfectCount, 0);
    EXPECT_GT(kickWithBallAt(timing.PerfectPoint), 2);
    EXPECT_EQ(Me().GameRecord().perfectCount, 1);
    EXPECT_LT(kickWithBallAt(timing.BadPerRandom.x + 1).value(), 2) << "a bad kick falls short";

    // The foot on its way back misses the ball where the player sees and hears it.
    const std::string& missSound = GameConfigMgr::GameData->MusicConfig.At(Kestova::Music::Miss)->path;
    const Ref<Node> missWord = Scene::Root().FindBelow("LeftPlayer/UIAttackEffects/miss");
    ASSERT_FALSE(missWord->IsActive());
    EXPECT_EQ(kickWithBallAt(timing.MissPerRandom.x + 1), std::nullopt);
    EXPECT_TRUE(missWord->IsActive());
    EXPECT_THAT(Tonnel::Core::GameMainKestova::Ins->AudioMgr->GetAllAS(missSound), testing::Not(testing::IsEmpty()));
    // Hidden by hand, since the word left over from this miss would spoil the check after the
    // window.
    missWord->SetActive(false);
    EXPECT_EQ(kickWithBallAt(timing.outPer + 1), std::nullopt);
    EXPECT_FALSE(missWord->IsActive()) << "after the window the ball is not touched at all";

    Me().ForceAttackData = AttackBallData{};
    Me().ForceAttackData->FallPlanePoint = {7, 0, 0};
    EXPECT_NEAR(kickWithBallAt(timing.BadPerRandom.x + 1).value(), 7, 0.5) << "a prepared strike ignores the timing";
    EXPECT_FALSE(Me().ForceAttackData);
}

TEST_F(PlayerTest, AStrikeInForceModeFliesWithItsForceAlsoUnderTheHighLob) {
    StartRally();
    HangBall();
    AttackBallData prepared;
    prepared.isForceMode = true;
    prepared.attackForce = {6, 9, 0};
    prepared.PathType = EPathType::parabola;
    prepared.BallSkillTypes = {EBallSkill::HighLiftBall};
    Me().ForceAttackData = prepared;
    Me().OnAttack(Stroke::Foot);
    const float perfect = Me().GetAnimEnterColliderHight(Stroke::Foot)->PerfectPoint;
    StepUntil([&] { return Me().m_Animator->Current().normalizedTime * 100 >= perfect; });
    Ball().SetFollowing(Me().OnGetServeBallPos());
    ASSERT_TRUE(StepUntil([] { return !Me().ForceAttackData; }, 1));
    EXPECT_EQ(Ball().AddedV, prepared.attackForce);
}

// The clips run on fixed steps, so one long frame may carry a stroke through the whole of its window.
TEST_F(PlayerTest, AStrokeStillMeetsTheBallWhenOneFrameSpansItsWindow) {
    StartRally();
    for (const std::string_view stroke : {Stroke::Foot, Stroke::Smash}) {
        SCOPED_TRACE(stroke);
        frameSeconds = 0.01;
        StepUntil([] { return Me().IsAnimStandby(); });
        Ball().SetPathStop();
        HangBall(Me().OnGetServeBallPos());
        const int strikes = Me().GameRecord().attackBallCount;
        const auto& timing = *Me().GetAnimEnterColliderHight(stroke);
        const float clip = Me().m_Animator->ClipLength(timing.name);
        Me().OnAttack(stroke);
        StepUntil([&] { return Me().m_Animator->Current().normalizedTime * 100 >= timing.inPer - 5; });
        // The frame starts about 5 percent of the clip before the window and ends about 5 percent
        // after it. With a clip of 0.5 seconds and a window from 40 to 60 percent it lasts 0.5 *
        // 30 / 100 = 0.15 seconds.
        frameSeconds = clip * (timing.outPer - timing.inPer + 10) / 100;
        StepFrames(1);
        EXPECT_GT(Me().GameRecord().attackBallCount, strikes);
    }
}

TEST_F(PlayerTest, TheLobSearchEndsForABallOnTheNetsLine) {
    StartRally();
    HangBall({0, 1, 0});
    AttackBallData strike;
    strike.player = Me();
    // Called directly, without a stroke. A search that found no force for a ball at x = 0 and went
    // on would never return, so coming back at all is part of the check.
    strike.GetAttackForce();
    EXPECT_GT(strike.attackForce.y, 0);
}

TEST_F(PlayerTest, AnEmptyBarSlowsThePlayerAllowsOnlyKicksAndRegainsAfterAPause) {
    StartRally();
    HangBall();
    Me().SetPowerValue(0.5f);
    Walk(Me(), -1, 0.5);
    EXPECT_EQ(Me().GetPowerValue(), 0);
    EXPECT_FLOAT_EQ(Me().MoveSpeed(), Me().moveSpeed * PlayerBehaviour::ExhaustedSpeedPer);
    Me().OnAttack(Stroke::Smash);
    EXPECT_EQ(Me().CurAnimName(), Stroke::Foot);
    StepSeconds(4);
    EXPECT_EQ(Me().GetPowerValue(), 0);
    StepSeconds(1.5);
    EXPECT_GT(Me().GetPowerValue(), 0);
}

TEST_F(PlayerTest, EachBandOfTheBarBeginsAtItsThreshold) {
    StartRally();
    HangBall();
    Me().roleProperty.PowerRecover = 0;
    const auto& role = Me().RoleConfig->role;
    const auto first = static_cast<float>(role.attenuation1.maxPower);
    const auto second = static_cast<float>(role.attenuation2.maxPower);
    // The maxPower of a band is its exclusive upper end. With thresholds of 30 and 60, a power of
    // 29.5 takes the first factor, 30 and 59.5 take the second, and 60 gives the full speed.
    const std::pair<float, float> speedPerAtPower[] = {
        {first - 0.5f, role.attenuation1.moveBuff},
        {first, role.attenuation2.moveBuff},
        {second - 0.5f, role.attenuation2.moveBuff},
        {second, 1},
    };
    for (const auto& [power, speedPer] : speedPerAtPower) {
        Me().SetPowerValue(power);
        StepSeconds(0.1);
        EXPECT_EQ(Me().GetPowerValue(), power);
        EXPECT_FLOAT_EQ(Me().PowerSpeedPer(), speedPer) << "at a stamina of " << power;
    }
}

TEST_F(PlayerTest, AKnockDownRootsThePlayerAndARepelPushesItBack) {
    StartRally();
    HangBall();
    const float start = Rival().Getpos().x;
    Rival().OnHitBehaviour();
    Walk(Rival(), 1, 2.9);
    EXPECT_EQ(Rival().Getpos().x, start);
    EXPECT_EQ(UserData::Instance().GetUserTaskData(20), 1);
    StepSeconds(0.2);
    Rival().PlayerStateBase->EnterState(EPlayerState::StateRepel);
    StepSeconds(1.1);
    EXPECT_NEAR(Rival().Getpos().x, start + 2.5f, 0.1f);
    EXPECT_TRUE(Rival().PlayerStateBase->GetCurMeetMove());
}

// Standing still counts from the player's own last strike, here the serve.
TEST_F(PlayerTest, EveryWonRallyCountsForTheTasksButOnlyAStillOneForStandingStill) {
    constexpr int WinWithoutSmash = 13;
    constexpr int WinWithoutMoving = 19;
    StartRally();
    // Each pair is a walk before and a walk after the own serve. All three rallies are won without
    // a smash, so that task reaches 3. Only the last pair moves after the serve, so standing still
    // reaches 2.
    for (const auto& [before, after] : {std::pair(0.0f, 0.0f), {-1.0f, 0.0f}, {0.0f, -1.0f}}) {
        Walk(Me(), before, 0.2);
        Me().OnAttack();
        ASSERT_TRUE(StepUntil([] { return Match().IsServeBall; }, 2));
        Walk(Me(), after, 0.6);
        AwaitState(EGameState::MinGameEnd);
        // The receiver who lost would serve next. Handing the serve back to Me() lets the next
        // round start like this one.
        Match().ServeBallPlayer = Match().my;
        AwaitState(EGameState::GameStart);
    }
    EXPECT_EQ(UserData::Instance().GetUserTaskData(WinWithoutSmash), 3);
    EXPECT_EQ(UserData::Instance().GetUserTaskData(WinWithoutMoving), 2);
}

TEST_F(PlayerTest, TheAIStillFiresItsUltimateAfterARallyEndedWhileItHesitated) {
    StartRally();
    GameConfigMgr::GameMainConfig().rightPlayIsAI = true;
    const auto fillCharge = [] {
        for (int pip = 0; pip < 100; ++pip) Rival().OnAddDougCount();
    };
    HangBall();
    fillCharge();
    // The rally ends right after the charge, before the AI has acted on it, which spaceSkillCount
    // confirms below. A hesitation cut off here must not block the second charge.
    Machine().SetGameState(EGameState::MinGameEnd);
    AwaitState(EGameState::GameStart);
    EXPECT_EQ(Rival().spaceSkillCount, 0);

    fillCharge();
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0; }, 3));
    EXPECT_EQ(Rival().dougCount, 0);
    EXPECT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 2)) << "the clip runs on through its own freeze";
}

}  // namespace
