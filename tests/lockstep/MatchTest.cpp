/*
 * Takes whole matches through scoring, settlement, replay and lost rounds, mostly without caring
 * how a rally is played. `Book` hands in results with no play at all, while `PlayOut` lets two
 * bots play to a verdict and returns their keys, so that a test can start the round again and feed
 * it the same steps. Sameness is judged by `Session().Hash()`, taken at matching points of both
 * runs. A round that is started again without `EndRound` is a replay; one that follows `EndRound`
 * is the next.
 */
#include "lockstep/LockstepTest.h"
#include "seeded/RandomKeys.h"

namespace {

using namespace Kestova;
using testing::ElementsAre;
using testing::IsEmpty;

class NetworkedMatchTest : public LockstepTest {
protected:
    /// One letter a round: the side that wins it.
    void Book(std::string_view winners) {
        for (const char side : winners) NextRally(side == 'L' ? WinType::WinChair0 : WinType::WinChari1);
    }

    /// Has two bots play the round to its verdict. Gives the keys of each step.
    std::vector<OneFrame> PlayOut() {
        std::vector<OneFrame> steps;
        // Relies on `StartRound` having cleared the verdicts. The keys are held for three steps,
        // the 0.05 seconds of one network frame, and the verdict is looked for only after them, so
        // the list may run up to two steps beyond it.
        while (verdicts.empty()) {
            const OneFrame keys{{left.Next(Player(Chair::Left)), right.Next(Player(Chair::Right))}};
            Steps(3, keys);
            steps.insert(steps.end(), 3, keys);
        }
        return steps;
    }

    // A copy of the counts of tasks 1 to 30, to be compared before and after a replay.
    static std::vector<int> TaskCounts() {
        std::vector<int> counts;
        for (int task = 1; task <= 30; ++task) counts.push_back(UserData::Instance().GetUserTaskData(task));
        return counts;
    }

    static PlayerData& Profile() { return *UserData::Instance().MyRoleData; }

    RandomKeys left{1}, right{2};
};

TEST_F(NetworkedMatchTest, RefusesSeatsThatNoPlayerCouldHave) {
    MatchSeat unknown = Seat(20000), undefined = Seat(20000), backwards = Seat(20000);
    unknown.roleid = 20001;
    undefined.roleData.PowerRecover = NAN;
    backwards.roleData.MoveSpeed = -1;
    // Each seat has a single fault: an unknown role, a value that is not a number, a negative
    // speed. After these and the two chairs out of range, no player may have been made.
    for (const MatchSeat& seat : {unknown, undefined, backwards}) {
        EXPECT_FALSE(Session().Begin(*this, {Seat(10000), seat}, 0));
    }
    EXPECT_FALSE(Session().Begin(*this, {Seat(10000), Seat(10000)}, -1));
    EXPECT_FALSE(Session().Begin(*this, {Seat(10000), Seat(10000)}, 2));
    EXPECT_FALSE(Match().LeftPlayer);
}

TEST_F(NetworkedMatchTest, TheLoserServesAfterTwoSecondsOfMatchTime) {
    Begin();
    EXPECT_TRUE(IsRallyOn());
    EXPECT_EQ(Match().ServeBallPlayer, Match().LeftPlayer);

    // This makes it 4 to 4, and the left chair's fifth point then takes the game. The right chair
    // has lost that rally and so serves next.
    Book("LRLRLRLR");
    EXPECT_FALSE(Session().EndRound(WinType::WinChair0));
    EXPECT_EQ(Match().gameSocre, (GameSocre{.allLeftScore = 5, .allRightScore = 4, .curLeftWinGame = 1}));
    StartRound();
    // With the picture's clock stopped the wait still takes 120 steps, since it is counted in
    // logic steps.
    Time::SetScale(0);
    EXPECT_EQ(StepsUntil(IsRallyOn), 2 * StepsPerSecond);
    EXPECT_EQ(Ball().BallPosition(), Player(Chair::Right).ServePosition());
}

TEST_F(NetworkedMatchTest, ABallOnTheMiddleLineIsTheLeftChairsPoint) {
    for (const auto& [x, verdict] :
         {std::pair(FixedPoint(0), WinType::WinChair0), {FixedPoint::Ratio(-1, 1000), WinType::WinChari1}}) {
        Begin();
        StepsUntil(IsRallyOn);
        // The first call decides. For -0.001 the second call passes 0.001, which alone would be
        // the left chair's point, and it must not add a verdict.
        Flow().DecideRally(x);
        Flow().DecideRally(-x);
        EXPECT_THAT(verdicts, ElementsAre(verdict));
    }
}

TEST_F(NetworkedMatchTest, IsSettledOnceFromTheOwnSide) {
    enum class End { Played, CutShort, Left };
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields are in the order that a case reads.
    const struct {
        Chair own;
        std::string_view rounds;
        End end;
        int winner;
        EVictoryType victory;
    } cases[]{
        {Chair::Right, "RRRRRRRRRR", End::Played, 1, EVictoryType::spring},
        {Chair::Left, "RRRRRRRRRR", End::Played, 1, EVictoryType::none},
        // Fewer points in all, but two games.
        {Chair::Left, "LRLRLRLRLRRLRRRLRLRLRLRL", End::Played, 0, EVictoryType::common},
        {Chair::Right, "LLLLRRRRRRRRRR", End::Played, 1, EVictoryType::strikeBack},
        {Chair::Right, "RRRLL", End::CutShort, 1, EVictoryType::common},
        {Chair::Left, "LR", End::CutShort, 3, EVictoryType::none},
        {Chair::Left, "LLLL", End::Left, 3, EVictoryType::none},
    };
    // The longest case goes 5-4, 1-5 and 5-4: the left chair has 11 points against 13 and still
    // wins by two games to one. A winner of 3 stands for neither chair, as after 1-1 or when the
    // device leaves, even at 4-0.
    for (const auto& match : cases) {
        SCOPED_TRACE(match.rounds);
        UserData::Instance().SetGradingLevel(20);
        const int played = Profile().StandingsData.allGameCounts.Value();
        Begin(match.own);
        Book(match.rounds);
        EXPECT_EQ(Match().IsSettled(), match.end == End::Played);
        Session().Settle(match.end == End::Left);
        // A second settlement must change nothing, so the grade moves by one and the game is
        // counted once.
        Session().Settle(false);

        const bool isWin = match.victory != EVictoryType::none;
        EXPECT_EQ(Flow().GameState(), EGameState::GameOver);
        EXPECT_EQ(Match().UIGameSettleViewData->chair, match.winner);
        EXPECT_EQ(Match().UIGameSettleViewData->isWin, isWin);
        EXPECT_EQ(Match().UIGameSettleViewData->Playerlevel, Profile().level.Value());
        EXPECT_FLOAT_EQ(Match().UIGameSettleViewData->PlayerExp, Profile().GetExpPre());
        EXPECT_EQ(Match().CurVictoryType, match.victory);
        EXPECT_EQ(Profile().gradingLevel.Value(), isWin ? 21 : 19);
        EXPECT_EQ(Profile().StandingsData.allGameCounts.Value(), played + 1);
        StepFrames();
    }
}

TEST_F(NetworkedMatchTest, AReplayedRoundEndsAlikeAndEarnsNothing) {
    Begin(Chair::Right, {Seat(40000), Seat(50000)});
    for (int round = 0; !Match().IsSettled(); ++round) {
        const uint64_t start = Session().Hash();
        const std::vector<OneFrame> steps = PlayOut();
        const uint64_t end = Session().Hash();
        const std::vector<int> tasks = TaskCounts();

        // Cut off once in the rally, and once after its verdict.
        for (const size_t count : {steps.size() - 20, steps.size()}) {
            // The seed has to be the one the round was first started with: 1 in `Begin` for round
            // 0, then `round + 2` below, which is `round + 1` on the next pass. The shorter count
            // needs a round of at least 20 steps.
            StartRound(round + 1);
            ASSERT_EQ(Session().Hash(), start) << round;
            for (size_t step = 0; step < count; ++step) Steps(1, steps[step]);
        }
        ASSERT_EQ(Session().Hash(), end) << round;
        EXPECT_EQ(TaskCounts(), tasks);

        ASSERT_EQ(verdicts.size(), 1u);
        Session().EndRound(verdicts.front());
        StartRound(round + 2);
        StepFrames();
    }
}

TEST_F(NetworkedMatchTest, AResultThatCutsAReplayShortLeavesTheStateOfTheRallysEnd) {
    Begin();
    const std::vector<OneFrame> steps = PlayOut();
    const WinType result = verdicts.front();
    // Goes on to the start of the next rally, so the hashes are compared there and not at the
    // verdict.
    NextRally(result);
    const uint64_t undisturbed = Session().Hash();

    for (const size_t replayed : {size_t{0}, steps.size() / 2}) {
        Begin();
        for (const OneFrame& keys : steps) Steps(1, keys);
        // Starts the finished round again. The result then arrives after none or half of the
        // replay, and the state must be that of the rally played to its end.
        StartRound();
        for (size_t step = 0; step < replayed; ++step) Steps(1, steps[step]);
        NextRally(result);
        EXPECT_EQ(Session().Hash(), undisturbed) << replayed;
        EXPECT_FALSE(Session().HasMissedRally());
    }
}

TEST_F(NetworkedMatchTest, ARoundWithoutAWinnerLeavesTheSameStateHoweverFarItWasPlayed) {
    std::vector<uint64_t> hashes;
    for (const int played : {0, 10, 1000}) {
        std::vector<WinType> results;
        Begin();
        // One that plays nothing is a device that has been restarted, and so knows of no charge.
        for (const WinType result : {WinType::NoWin, WinType::WinChair0, WinType::NoWin}) {
            if (played > 0) {
                StepsUntil(IsRallyOn);
                // Leaves a skill on the ball and strikes in the record, none of which may reach
                // the next round.
                Strike(Chair::Left, {EBallSkill::RainBall});
                Steps(played, {{Keys{1, 0}, Keys{2, 1}}});
            }
            results.push_back(result);
            // The list holds the results of the whole match so far and grows by one each time.
            // Rounds without a winner count too, so after three results the index is 4.
            EXPECT_FALSE(Session().CatchUp(results));
            StartRound();
        }
        StepsUntil(IsRallyOn);
        EXPECT_EQ(Match().GetCurMaxGameIndex(), 4);
        hashes.push_back(Session().Hash());
    }
    EXPECT_THAT(hashes, testing::Each(hashes.front()));
}

TEST_F(NetworkedMatchTest, TheServersDeviceServesAfterTenSecondsAndTriesAgain) {
    Begin(Chair::Right);
    Steps(11 * StepsPerSecond);
    EXPECT_THAT(sent, IsEmpty());

    Begin(Chair::Left);
    EXPECT_THAT(sent, ElementsAre(Keys{0, 1}));
    // The press goes out at once and the release ten seconds later. It is the release that serves.
    // The host only records these keys and does not play them, so the ball stays unserved and the
    // device presses again.
    EXPECT_EQ(StepsUntil([this] { return sent.size() == 2; }), 10 * StepsPerSecond);
    StepsUntil([this] { return sent.size() == 4; });
    EXPECT_THAT(sent, ElementsAre(Keys{0, 1}, Keys{0, 0}, Keys{0, 1}, Keys{0, 0}));

    Steps(3, {{Keys{0, 1}}});
    StepsUntil([] { return Match().IsServeBall; });
}

TEST_F(NetworkedMatchTest, ThePictureStandsStillUntilBothChairsOrTheRallyLetGo) {
    Begin();
    Flow().RecordTimeScale(Chair::Left, true);
    Flow().RecordTimeScale(Chair::Right, true);
    Flow().RecordTimeScale(Chair::Left, false);
    EXPECT_EQ(Time::Scale(), 0);

    // The right chair has not let go, so the end of the rally has to clear its hold. Otherwise the
    // left chair's press and release below would leave the scale at 0.
    NextRally(WinType::WinChair0);
    EXPECT_EQ(Time::Scale(), 1);
    Flow().RecordTimeScale(Chair::Left, true);
    Flow().RecordTimeScale(Chair::Left, false);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
