/*
 * Strikes the live ball of a running match and checks how flights, skill effects and interruptions
 * end a rally. Each test opens with StartRally, then Strike places the ball and launches it with
 * data built by Lob or Smash, and the outcome is read from the match, the ball and the players.
 * All of these are shared objects reached through the fixture, so an earlier strike in a test
 * still shapes the later ones. Negative x is the left half, where the own player stands.
 */
#include "localmatch/CourtTest.h"
#include "localmatch/ball/BallSkillEffects.h"

namespace EXName {
namespace {

class BallTest : public CourtTest {
protected:
    // Only the x of the landing point is set, the rest of it keeps its default. The skills are
    // taken by value and moved in, so a caller can pass a temporary list.
    static AttackBallData Lob(KestoPlayer& player, float landingX, float apex, std::vector<EBallSkill> skills = {}) {
        AttackBallData strike;
        strike.player = player;
        strike.AttackBallType = EAttackBallType::FootAttack;
        strike.ColliderType = EColliderType::good;
        strike.FallPlanePoint.x = landingX;
        strike.hight = apex;
        strike.BallSkillTypes = std::move(skills);
        return strike;
    }

    static AttackBallData Smash(KestoPlayer& player, float landingX, float speed = 0) {
        AttackBallData strike = Lob(player, landingX, 0);
        strike.AttackBallType = EAttackBallType::SmashAttack;
        strike.attackSpeed = speed;
        return strike;
    }

    // The ball is put in place before the attack, so the flight starts at the given point and not
    // where the previous strike left the ball.
    static void Strike(Vector2 from, const AttackBallData& strike) {
        Ball().SetFollowing({from, 0});
        Ball().AttackBall(strike);
    }

    // The score is wiped before the wait because the frame rate test gives the left player eight
    // of its fourteen rallies, more than the five points that win a game.
    void NextRally() {
        Match().gameSocre = {};
        AwaitState(EGameState::GameStart);
        StepFrames(2);
    }

    static bool IsKnockedDown(const KestoPlayer& player) { return player.CurAnimName() == "Hit"; }
};

TEST_F(BallTest, ARallyEndsTheSameAtAnyFrameRate) {
    StartRally();
    // The flags are the expected result. The lob to 12 clears the net but lands beyond the limit
    // of 8, so its striker loses; the smash to 7.98 is just inside. An apex of 2 is too low for
    // the net unless the strike carries ComeNetBall.
    const struct {
        const char* what;
        Vector2 from;
        AttackBallData strike;
        bool leftWins, isOut, hitsNet;
    } cases[] = {
        {"a lob", {-5, 1}, Lob(Me(), 5, 6), true, false, false},
        {"a lob from the right", {5, 1}, Lob(Rival(), -5, 6), false, false, false},
        {"a long lob", {-5, 1}, Lob(Me(), 12, 6), false, true, false},
        {"a low lob", {-5, 1}, Lob(Me(), 5, 2), false, false, true},
        {"a low lob through the net", {-5, 1}, Lob(Me(), 5, 2, {EBallSkill::ComeNetBall}), true, false, false},
        {"a smash on the line", {-2.05f, 5}, Smash(Me(), 7.98f), true, false, false},
        {"a very fast smash into the net", {5, 3}, Smash(Rival(), -4, 70), true, false, true},
    };
    // A net check made only at frame positions could miss a fast ball at 30 frames a second and
    // catch it at 100, so both rates must give the same results.
    for (const double rate : {100, 30}) {
        frameSeconds = 1 / rate;
        for (const auto& test : cases) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", test.what, rate));
            Strike(test.from, test.strike);
            AwaitState(EGameState::MinGameEnd);
            EXPECT_EQ(Match().CurWinPlayer == Match().my, test.leftWins);
            EXPECT_EQ(Match().CurIsOutSide, test.isOut);
            EXPECT_EQ(Ball().isTouchTheNet, test.hitsNet);
            // The point is decided before the ball has come to rest, so it gets time to settle at
            // its clearance above the floor.
            StepSeconds(1.2);
            EXPECT_NEAR(Ball().BallPosition().y, Ball().terrainClearance, 0.001);
            NextRally();
        }
    }
}

TEST_F(BallTest, ReturningARunOfSmashesPushesBackAndThenKnocksDown) {
    StartRally();
    // One smash leaves the receiver alone, two push it back and three knock it down. The count is
    // written into the record by hand, between the smash and the return that reacts to it.
    for (const int series : {1, 2, 3}) {
        Strike({-2, 5}, Smash(Me(), 5));
        Me().curAttackState = EAttackBallType::SmashAttack;
        Me().GameRecord().curSeriesSmashAttackCount = series;
        Strike({5, 1}, Lob(Rival(), -5, 6));
        const auto isIn = [](EPlayerState state) {
            // The lookup may yield nothing, which counts as not being in that state.
            const auto* entered = Rival().PlayerStateBase->GetCurState(state);
            return entered && entered->isStateIng;
        };
        EXPECT_EQ(isIn(EPlayerState::StateHit), series == 3) << series;
        if (series < 3) {
            EXPECT_EQ(isIn(EPlayerState::StateRepel), series == 2) << series;
        }
    }
}

TEST_F(BallTest, ASmashPauseHoldsTheBallForTwoSeconds) {
    StartRally();
    Strike({-5, 1}, Lob(Me(), 5, 6));
    StepSeconds(0.3);
    Ball().SmashPause();
    const Vector3 held = Ball().BallPosition();
    // 1.9 seconds is still within the pause and 0.3 more ends at 2.2, past it. The lob flies to
    // the right, so a larger x shows that the flight went on.
    StepSeconds(1.9);
    EXPECT_EQ(Ball().BallPosition(), held);
    StepSeconds(0.3);
    EXPECT_GT(Ball().BallPosition().x, held.x);
}

TEST_F(BallTest, DecoysFlyAlongAndVanishWithoutScoring) {
    StartRally();
    Me().AddSkill(static_cast<int>(EBallSkill::ClonedBall), 5);
    // Counted before the strike, so that an equal count afterwards shows that decoys add no
    // colliders to the match.
    const size_t colliders = Match().KestoColliderList.size();
    const auto decoys = [] { return Scene::Root().GetComponentsInChildren<ClonedBehaviour>(); };

    Strike({-5, 1}, Lob(Me(), 5, 6, {EBallSkill::ClonedBall}));
    StepSeconds(0.3);
    ASSERT_FALSE(decoys().empty());
    EXPECT_GT(decoys().front()->GetNode().Position().x, -5);
    EXPECT_EQ(Match().KestoColliderList.size(), colliders);

    // With the real ball's path paused, it cannot land and end the rally. If the state is still
    // GameStart once the decoys are gone, none of them scored.
    Ball().SetPathPause(true);
    EXPECT_TRUE(StepUntil([&] { return decoys().empty(); }));
    EXPECT_EQ(Machine().GameState(), EGameState::GameStart);
}

TEST_F(BallTest, AHiddenBallShowsAgainAtTheNextStrikeAndWhenItLands) {
    StartRally();
    Strike({-5, 1}, Lob(Me(), 5, 6, {EBallSkill::MomentMoveBall}));
    EXPECT_FALSE(Ball().BallBase->IsShow());
    Strike({5, 1}, Lob(Rival(), -5, 6));
    EXPECT_TRUE(Ball().BallBase->IsShow());

    // The ball is hidden a second time because the two ways back are separate: the first was the
    // rival's strike, this one is the landing.
    Strike({-5, 1}, Lob(Me(), 5, 6, {EBallSkill::MomentMoveBall}));
    AwaitState(EGameState::MinGameEnd);
    EXPECT_TRUE(Ball().BallBase->IsShow());
}

TEST_F(BallTest, LightningStunsItsReceiverButNotAfterAShockWave) {
    StartRally();
    Me().AddSkill(static_cast<int>(EBallSkill::LightningBall), 0);
    Strike({-5, 1}, Lob(Me(), 5, 6, {EBallSkill::LightningBall}));
    // The rival answers the charged lob with a shock wave, so the own player's next hit is not
    // stunned. That hit is charged as well, and the rival, who strikes it directly, is.
    Ball().ShockWaveBall({5, 6, 0}, Rival(), 8);
    Strike({-5, 1}, Lob(Me(), 5, 6, {EBallSkill::LightningBall}));
    EXPECT_FALSE(Me().IsClampMove);

    Strike({5, 1}, Lob(Rival(), -5, 6));
    EXPECT_TRUE(Rival().IsClampMove);
}

TEST_F(BallTest, AShockWavePassesTheNetKnocksTheOpponentDownAndStaysInTheCourt) {
    StartRally();
    Ball().ShockWaveBall(Me().Getpos() + Vector3(0, 0.5f, 0), Me(), 20);
    AwaitState(EGameState::MinGameEnd);
    EXPECT_TRUE(IsKnockedDown(Rival()));
    EXPECT_FALSE(IsKnockedDown(Me()));
    // A wave that left the court would give the point to the rival, so the own win shows that it
    // came down inside.
    EXPECT_EQ(Match().CurWinPlayer, Match().my);
}

TEST_F(BallTest, OnlyAPulledBallIsDroppedByAnInterruption) {
    StartRally();
    Strike({-5, 1}, Lob(Me(), 5, 6));
    Ball().InterruptPullBall();
    EXPECT_EQ(Machine().GameState(), EGameState::GameStart);

    // The same call that left a plain flight alone now ends the rally. The pulled ball is at x 3,
    // in the right half, so the left player wins the point.
    Ball().PullBallAnim({3, 2, 0});
    Ball().InterruptPullBall();
    EXPECT_EQ(Machine().GameState(), EGameState::MinGameEnd);
    EXPECT_EQ(Match().CurWinPlayer, Match().my);
}

}  // namespace
}  // namespace EXName
