/*
 * Checks who wins a rally, a game and a match, and what the result pays, without anybody playing.
 * TakeTheField enters a match, Play puts the ball down once per letter by way of LandAt, and Leave
 * exits so that another match can follow. Profile, tasks, league data and the match itself are
 * shared instances, so results add up over the matches of one test. Other tests cover the drawing
 * of courts and opponents, the freezing of time and the tutorial.
 */
#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameMgr.h"
#include "game/match/KestoCollider.h"
#include "game/match/UIGameSettleViewData.h"
#include "game/matching/Matchmaking.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/AutoServeBall.h"
#include "localmatch/player/KestoPlayer.h"
#include "support/GameTest.h"

namespace {

using namespace EXName;
using Kestova::EVictoryType;
using Kestova::GameMgr;
using Kestova::UserData;

/// Where a ball must land to give each side the point.
constexpr float OwnPoint = 4;
constexpr float OpponentsPoint = -4;

/// A match of one game to five points, in which nobody plays: the test puts the ball down.
class MatchRulesTest : public GameTest {
protected:
    static MiniKestovaData& Match() { return *GameMgr::Instance().EXGameData; }
    static GameStateMgr& Machine() { return GameStateMgr::Instance(); }
    static Kestova::PlayerData& Profile() { return *UserData::Instance().MyRoleData; }
    static int Task(int id) { return UserData::Instance().GetUserTaskData(id); }

    static void TakeTheField(EGameMode mode = EGameMode::Common, int rivalKind = 30000) {
        Kestova::GameConfigMgr::GameMainConfig().rightPlayIsAI = false;
        GameMgr::Instance().SingleGameMode = true;
        // Whole structs are assigned, so skills and levels from an earlier match fall back to
        // their defaults.
        Match().myStruct = {.kind = 20000};
        Match().enemyStruct = {.kind = rivalKind};
        // The mode has to be in place before the state changes, because entering the field settles
        // the court by it.
        Machine().GameMode = mode;
        Machine().SetGameState(EGameState::TakeTheField);
    }

    // Yields false when the state is not reached in time, so the caller can assert on it in its
    // own body.
    bool Reach(EGameState state) {
        return StepUntil([state] { return Machine().GameState() == state; });
    }

    // Nothing flies here: the ball is set down and the rally is ended by hand. Waiting for
    // GameStart first lets the previous rally finish, which is why calls can follow one another
    // directly.
    void LandAt(float x) {
        ASSERT_TRUE(Reach(EGameState::GameStart));
        Match().Kesto()->SetPosition({x, 0.3f, 0});
        Machine().SetGameState(EGameState::MinGameEnd);
    }

    /// "L" is a point for the own player.
    void Play(std::string_view points) {
        // Any letter other than L is a point for the opponent.
        for (const char point : points) LandAt(point == 'L' ? OwnPoint : OpponentsPoint);
    }

    static void Leave() {
        Machine().GameForceToExit();
        Windows().CloseAll();
    }
};

TEST_F(MatchRulesTest, TheLandingPointDecidesTheRallyAndTheLoserServes) {
    struct Case {
        float x;
        bool isOwnPoint, isOut;
    };
    TakeTheField();
    // A ball at -8 or 8 is already out, and the side it left by loses nothing: at -8 the own
    // player gets the point, at 8 the opponent. Inside, the half it lands in loses the rally, and
    // 0 belongs to the right half.
    for (const Case rally :
         {Case{-8, true, true}, {-7.9f, false, false}, {0, true, false}, {7.9f, true, false}, {8, false, true}}) {
        LandAt(rally.x);
        EXPECT_EQ(Match().CurWinPlayer == Match().my, rally.isOwnPoint) << rally.x;
        EXPECT_EQ(Match().CurIsOutSide, rally.isOut) << rally.x;
        EXPECT_NE(Match().ServeBallPlayer, Match().CurWinPlayer);
    }
    // The landings at -8, 0 and 7.9 are own points and the other two are not, which makes 3 to 2
    // with no game won yet.
    EXPECT_EQ(Match().gameSocre, (Kestova::GameSocre{3, 2, 3, 2, 0, 0}));
    EXPECT_EQ(Match().GetCurMaxGameIndex(), 6);
}

TEST_F(MatchRulesTest, ARoleAgainstItselfWearsItsSecondKitOnTheRight) {
    // The name of the torso sprite tells the kits apart.
    const auto shirt = [](const Ref<Node>& player) { return player->Require<SpriteRenderer>("Torso")->sprite->name; };
    TakeTheField(EGameMode::Common, 20000);
    ASSERT_TRUE(Reach(EGameState::GameStart));
    EXPECT_EQ(shirt(Match().LeftPlayer), "Torso");
    EXPECT_EQ(shirt(Match().RightPlayer), "TorsoAway");
    Leave();
    // The first match's players have to be gone before the next one is set up, this time with two
    // different roles.
    StepFrames(2);

    TakeTheField();
    ASSERT_TRUE(Reach(EGameState::GameStart));
    EXPECT_EQ(shirt(Match().RightPlayer), "Torso");
}

TEST_F(MatchRulesTest, AHighTierPlaysForTwoGames) {
    UserData::Instance().SetGradingLevel(Kestova::GameConfigMgr::GameData->GradingCount);
    // Read after the level is raised, so that the loss below can be measured against it.
    const int stars = MiniKestovaData::GetGradingLevel();
    TakeTheField();
    Play("LRRRRR");
    // The first pair is the running game, back at 0 to 0. The second keeps the points of the whole
    // match, 1 to 5, and the third counts games, 0 to 1.
    EXPECT_EQ(Match().gameSocre, (Kestova::GameSocre{0, 0, 1, 5, 0, 1}));
    EXPECT_FALSE(Match().IsOverGame);

    Play("RRRRR");
    ASSERT_TRUE(Reach(EGameState::GameOver));
    EXPECT_EQ(Match().CurWinGamePlayer, Match().enemy);
    EXPECT_EQ(MiniKestovaData::GetGradingLevel(), stars - 1);
    // After a lost match the first task stays at 0 while the second moves to 1: one counts wins,
    // the other matches played to the end.
    EXPECT_EQ(Task(1), 0);
    EXPECT_EQ(Task(2), 1);
}

TEST_F(MatchRulesTest, MatchAfterMatchIsPaidByItsOwnScore) {
    const auto& perPoint = Kestova::GameConfigMgr::GameData->CommonNumData;
    // The order of the points decides the type. Five in a row is spring and one conceded point is
    // whup. A win from 0 to 4 down is strikeBack, but one from 1 to 4 down is common.
    const std::pair<std::string, EVictoryType> matches[]{{"LLLLL", EVictoryType::spring},
                                                         {"LRLLLL", EVictoryType::whup},
                                                         {"RRRRLLLLL", EVictoryType::strikeBack},
                                                         {"LRRRRLLLL", EVictoryType::common}};
    for (const auto& match : matches) {
        SCOPED_TRACE(match.first);
        // The own side scores five in each match, so the other letters are conceded points:
        // LRRRRLLLL has nine and gives 4.
        const int conceded = static_cast<int>(match.first.size()) - 5;
        TakeTheField();
        Play(match.first);
        ASSERT_TRUE(Reach(EGameState::GameOver));
        Match().AccountUpdate();

        const Kestova::UIGameSettleViewData result = Match().GetSettleData();
        EXPECT_EQ(Match().CurVictoryType, match.second);
        EXPECT_TRUE(result.isWin);
        // Conceded points are paid too, at the lower rate's own entry: LRLLLL earns five times
        // winMinReward and once loseReward. Anything carried over from the match before would
        // break the sum.
        EXPECT_EQ(result.goldCount, 5 * perPoint.winMinReward + conceded * perPoint.loseReward);
        EXPECT_EQ(result.PlayerExpInc, 5 * perPoint.winMinExp + conceded * perPoint.loseExp);
        Leave();
        StepFrames();
        // Leaving must remove the court and its backdrop, or they would pile up from match to
        // match.
        EXPECT_FALSE(Scene::Root().FindBelow("modelRoot"));
        EXPECT_FALSE(Scene::Root().FindBelow("SiteUltimateBG"));
    }
    EXPECT_EQ(MiniKestovaData::GetGradingLevel(), 5);
    EXPECT_EQ(Profile().StandingsData.winGameCounts.Value(), 4);
    // Tasks 1, 2 and 27 advance with each of the four wins, while 15, 30 and 28 advance in just
    // one of them.
    EXPECT_THAT((std::array{Task(1), Task(2), Task(27), Task(15), Task(30), Task(28)}),
                testing::ElementsAre(4, 4, 4, 1, 1, 1));
}

TEST_F(MatchRulesTest, AReviveTakesBackTheLastPointAndGivesTheServe) {
    TakeTheField();
    Play("LRRRRR");
    ASSERT_TRUE(Reach(EGameState::GameOver));
    GameMgr::Instance().OnRevive();
    // Play resumes through the end of a rally. The ball still lies where the lost point was
    // scored, and that landing must not count again: the score goes from 1 to 5 back to 1 to 4.
    Machine().SetGameState(EGameState::MinGameEnd);
    ASSERT_TRUE(Reach(EGameState::GameStart));
    EXPECT_EQ(Match().gameSocre, (Kestova::GameSocre{1, 4, 1, 4, 0, 0}));
    EXPECT_EQ(Match().ServeBallPlayer, Match().my);
}

TEST_F(MatchRulesTest, TheCourtDrawnAheadIsTheOneThatIsPlayed) {
    struct Case {
        EGameMode drawnFor, playedIn;
        bool isDrawnAgain;
    };
    for (const auto [drawnFor, playedIn, isDrawnAgain] : {Case{EGameMode::Common, EGameMode::Common, false},
                                                          Case{EGameMode::SuperLeague, EGameMode::SuperLeague, false},
                                                          Case{EGameMode::SuperLeague, EGameMode::Common, true},
                                                          Case{EGameMode::Common, EGameMode::SuperLeague, true}}) {
        SCOPED_TRACE(fmt::format("drawn for {}, played in {}", static_cast<int>(drawnFor), static_cast<int>(playedIn)));
        Machine().GameMode = drawnFor;
        // The draw is made in the mode drawnFor, then TakeTheField switches to playedIn. The drawn
        // court may be kept only if the two agree.
        const int drawn = Machine().DrawCourt();
        TakeTheField(playedIn);
        const std::string& played = Match().SiteBG->Name();
        if (isDrawnAgain) {
            // After a change of mode the new court is random, so only its kind can be checked:
            // number 999 belongs to the league and to no everyday match.
            EXPECT_EQ(played == "SiteModel999", playedIn == EGameMode::SuperLeague) << played;
        } else {
            EXPECT_EQ(played, fmt::format("SiteModel{}", drawn));
        }
        Leave();
    }
}

TEST_F(MatchRulesTest, EverydayCourtsAreDrawnEvenlyAndTheLeagueHasItsOwn) {
    std::map<int, int> draws;
    Machine().GameMode = EGameMode::Common;
    for (int draw = 0; draw < 2000; ++draw) ++draws[Machine().DrawCourt()];
    // The size is checked before the lookups below, since indexing a map adds a missing key.
    EXPECT_EQ(draws.size(), 2);
    // Two equally likely courts give 1000 draws each with a standard deviation of about 22, so a
    // margin of 100 hardly ever fails by chance.
    EXPECT_NEAR(draws[1000], 1000, 100);
    EXPECT_NEAR(draws[1001], 1000, 100);
    Machine().GameMode = EGameMode::SuperLeague;
    EXPECT_EQ(Machine().DrawCourt(), 999);
}

TEST_F(MatchRulesTest, ALeagueGameCountsOnceWhenItIsLeft) {
    Kestova::SuperLeagueData& league = Kestova::SuperLeagueData::Instance();
    league.DetectionDataUpdate();
    TakeTheField(EGameMode::SuperLeague);
    Play("L");
    Leave();
    // A league match left after one point counts as played but not as won.
    EXPECT_EQ(league.DataStruct.curGameCount, 1);
    EXPECT_EQ(league.DataStruct.curWinGameCount, 0);

    TakeTheField(EGameMode::SuperLeague);
    // The loop asks the match whether it is over instead of assuming how many points a league game
    // takes. The cap of 50 keeps it from running on if the match never ends.
    for (int rally = 0; rally < 50 && !Match().IsOverGame; ++rally) Play("L");
    ASSERT_TRUE(Reach(EGameState::GameOver));
    // Read when the match is already over, so the comparison below shows that leaving adds no
    // experience.
    const int experience = Profile().exp.Value();
    Leave();
    EXPECT_EQ(league.DataStruct.curGameCount, 2);
    EXPECT_EQ(league.DataStruct.curWinGameCount, 1);
    EXPECT_EQ(Profile().exp.Value(), experience);
}

TEST_F(MatchRulesTest, LeavingEndsEveryWaitAndCostsNothing) {
    // The three cases leave before the first point, in the middle of a game and after a lost one.
    for (const std::string_view points : {"", "L", "RRRRR"}) {
        TakeTheField();
        StepSeconds(2);
        Play(points);
        Leave();
        // Any wait still pending gets five seconds to fire. One that survived the exit would move
        // the state away from ExitGame.
        StepSeconds(5);
        EXPECT_EQ(Machine().GameState(), EGameState::ExitGame) << points;
    }
    EXPECT_EQ(Task(2), 0);
    EXPECT_EQ(Profile().exp.Value(), 0);
}

TEST_F(MatchRulesTest, TimeStandsUntilBothChairsReleaseIt) {
    TakeTheField();
    Machine().RecordTimeScale(EPlayerChair::Left, true);
    ASSERT_TRUE(Reach(EGameState::GameStart));

    Machine().RecordTimeScale(EPlayerChair::Left, true);
    Machine().RecordTimeScale(EPlayerChair::Right, true);
    // Left has asked for the freeze twice and releases it once, which is enough: requests are not
    // counted per chair. Time still stands because Right holds it too.
    Machine().RecordTimeScale(EPlayerChair::Left, false);
    StepFrames();
    EXPECT_EQ(Time::Scale(), 0);
    Machine().RecordTimeScale(EPlayerChair::Right, false);
    StepFrames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchRulesTest, ADropToTheLoginLeavesNoFreezeBehind) {
    TakeTheField();
    ASSERT_TRUE(Reach(EGameState::GameStart));
    Machine().RecordTimeScale(EPlayerChair::Right, true);
    // The match ends through the login while Right still holds time, and nobody ever releases that
    // hold.
    Machine().OnBackLogine(GameStateMgr::AppState::LocalGame, GameStateMgr::AppState::Login);
    Windows().CloseAll();
    StepFrames();

    TakeTheField();
    ASSERT_TRUE(Reach(EGameState::GameStart));
    EXPECT_FALSE(Match().GetKestoCollider("LeftAirWall")->GetNode().IsActive());
    // Freezing and releasing once from Left also exposes a leftover hold by Right, which would
    // keep the scale at 0 after the release.
    for (const bool isFrozen : {true, false}) {
        Machine().RecordTimeScale(EPlayerChair::Left, isFrozen);
        StepFrames();
        EXPECT_EQ(Time::Scale(), isFrozen ? 0 : 1);
    }
}

TEST_F(MatchRulesTest, TheTutorialOpensWithTheOpponentsServeAndLastsOnePoint) {
    StartWithTutorial();
    StepFrames(2);
    EXPECT_EQ(Machine().GameState(), EGameState::GameStart);
    EXPECT_EQ(Match().ServeBallPlayer, Match().enemy);
    // The opponent serves in the tutorial, yet the right player has no component that does it
    // automatically.
    EXPECT_FALSE(Match().RightPlayer->GetComponent<AutoServeBall>());

    Play("L");
    ASSERT_TRUE(Reach(EGameState::GameOver));
    // The tutorial match is won and over, but the standings do not count it.
    EXPECT_EQ(Profile().StandingsData.allGameCounts.Value(), 0);
}

// A player at the lowest grading meets opponents from one to twenty stars, in the roles and with the skills that the
// tables name; the tutorial's opponent comes unequipped.
TEST_F(MatchRulesTest, MatchmakingDrawsAroundThePlayersGradingFromTheTables) {
    using Kestova::GameConfigMgr;
    Profile().gradingLevel.SetValue(1);
    // Collects the kinds of all skills in one level group, so that a draw can be checked against
    // the table itself.
    const auto kindsOf = [](std::string_view group) {
        std::set<int> kinds;
        for (const auto& skill : GameConfigMgr::SkillsUpgrading->GameSkills) {
            if (skill.skillLevel == group) kinds.insert(skill.Kind);
        }
        return kinds;
    };
    const std::set<int> common = kindsOf(XMLTypeDefine::CommonSkill);
    const std::set<int> medium = kindsOf(XMLTypeDefine::MediumSkill);
    const auto tier = UserData::Instance().GetLocalGameData();
    // The grading count starts at 1 and the list index at 0, hence the subtraction.
    const auto& row = *GameConfigMgr::GameData->GameMatchingAIDic.At(tier.kind).at(tier.GradingCount - 1);
    const std::set<int> roles(row.Probability.begin(), row.Probability.end());

    std::set<int> gradings, skillLevels, fixedGradings;
    // The checks below want the exact ends of each range, and 2000 draws make it very likely that
    // both turn up.
    for (int draw = 0; draw < 2000; ++draw) {
        const PlayerSkillStruct drawn = Matchmaking::RandomPlayer();
        EXPECT_TRUE(roles.contains(drawn.kind)) << drawn.kind;
        EXPECT_TRUE(common.contains(drawn.curCommonSkill) && medium.contains(drawn.curMediumSkill));
        gradings.insert(drawn.gradingLevel);
        skillLevels.insert({drawn.curCommonSkillLevel, drawn.curMediumSkillLevel});
        fixedGradings.insert(Matchmaking::GetPlayer(GameStateMgr::TutorialOpponent).gradingLevel);
    }
    // A set is sorted, so its first element is the lowest value drawn and its last the highest.
    EXPECT_EQ(*gradings.begin(), 1);
    EXPECT_EQ(*gradings.rbegin(), 20);
    EXPECT_EQ(*skillLevels.begin(), 0);
    EXPECT_EQ(*skillLevels.rbegin(), 9);
    EXPECT_EQ(*fixedGradings.begin(), 1);
    EXPECT_EQ(*fixedGradings.rbegin(), 10);

    UserData::Instance().isGuide = true;
    const PlayerSkillStruct sparring = Matchmaking::GetPlayer(GameStateMgr::TutorialOpponent);
    // The flag is lowered right after the one call, because the user data is shared and later
    // draws would also be treated as the tutorial.
    UserData::Instance().isGuide = false;
    EXPECT_EQ(sparring.kind, GameStateMgr::TutorialOpponent);
    EXPECT_EQ(sparring.curCommonSkill + sparring.curMediumSkill + sparring.curCommonSkillLevel, 0);
}

}  // namespace
