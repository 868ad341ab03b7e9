/*
 * Fires skills and ultimates during a rally and checks how they change the player, the ball and
 * the match, and that their effects end. Skills are equipped by number and fired either by a
 * strike or directly, while ultimates start with OnUseSpaceSkill, and a further press can alter
 * one that is running. A path that is not empty marks a ball in flight, and a time scale of 0
 * marks the freeze of a show. The last test leaves both sides to AIs under random presses to show
 * that a match still reaches its end.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/match/KestoCollider.h"
#include "localmatch/CourtTest.h"
#include "localmatch/ai/PlayerAIControl.h"
#include "localmatch/roles/ClonedCode.h"
#include "localmatch/roles/Player10000.h"
#include "localmatch/roles/Player20000.h"
#include "localmatch/roles/Player40000.h"
#include "localmatch/roles/Player60000.h"
#include "localmatch/roles/RoleSkillClonedBall.h"
#include "localmatch/skills/KestoSkillBase.h"
#include "localmatch/skills/SkillTriggerData.h"

namespace {

using namespace EXName;

class SkillTest : public CourtTest {
protected:
    /// The skill will fire at its next offer.
    static KestoSkillBase& Equip(int kind) {
        KestoSkillBase& skill = *Me().AddSkill(kind, 1);
        skill.ForceMeetProb = true;
        return skill;
    }

    static KestoSkillBase& Fire(int kind) {
        KestoSkillBase& skill = Equip(kind);
        skill.OnSkillEnter(Me());
        return skill;
    }

    void Serve() {
        Me().OnAttack();
        ASSERT_TRUE(StepUntil([] { return Match().IsServeBall; }, 2));
    }

    static void Lob(KestoPlayer& striker, float landing) {
        AttackBallData lob;
        lob.player = striker;
        lob.AttackBallType = EAttackBallType::FootAttack;
        lob.FallPlanePoint = {landing, 0, 0};
        lob.hight = 6;
        // Side() gives the sign of the striker's half: Me() lobs from x = -4 and the rival from x
        // = 4.
        HangBall({striker.Side() * 4, 1, 0});
        Ball().AttackBall(lob);
    }
};

TEST_F(SkillTest, TimedEffectsEndWithTheirTimeAndCooldownsWithTheRally) {
    StartRally();
    HangBall();
    KestoSkillBase& infinite = Fire(100);
    Fire(200);
    Fire(300);
    EXPECT_FALSE(Me().IsExpendPower);
    EXPECT_LT(Me().EconomizePowerPer, 1);
    EXPECT_GT(Me().MoveSpeedPer(), 1);
    infinite.OnSkillEnter(Me());
    EXPECT_FALSE(infinite.meetProb) << "a running skill does not count as fired again";

    StepUntil([] { return Me().SkillUserIngList.empty(); });
    EXPECT_TRUE(Me().IsExpendPower);
    EXPECT_EQ(Me().EconomizePowerPer, 1);
    EXPECT_EQ(Me().MoveSpeedPer(), 1);
    Me().ForceUseProbSkill(100);
    EXPECT_FALSE(infinite.meetProb) << "not even the tutorial fires a cooling skill";

    Machine().SetGameState(EGameState::MinGameEnd);
    Me().ForceUseProbSkill(100);
    EXPECT_TRUE(infinite.meetProb);
    // The three first firings and the one after the end of the rally count. The entry into the
    // running skill and the attempt during its cooldown do not, so the sum is 3 + 1 = 4.
    EXPECT_EQ(Me().triggerSkillCount, 4);
}

TEST_F(SkillTest, TheThirdStrikeConditionWaitsOutASmashAndThenCountsAfresh) {
    StartRally();
    SkillTriggerData record;
    std::vector<bool> met;
    using enum EAttackBallType;
    // The third strike is the smash, which does not qualify, so the condition stays due and is met
    // by the header as the fourth. Meeting it restarts the count, which makes the last kick the
    // first of a new series.
    for (const EAttackBallType stroke : {FootAttack, FootAttack, SmashAttack, HeadAttack, FootAttack}) {
        Me().curAttackState = stroke;
        ++record.attackCount;
        met.push_back(record.GetSkillTruggerState(ESkillTriggerID::skill_8000, 0, Me()));
    }
    EXPECT_THAT(met, testing::ElementsAre(false, false, false, true, false));
}

TEST_F(SkillTest, AThirdStrikeFromOneSpotLobsAndASecondSmashInARowCarriesLightning) {
    StartRally();
    const struct {
        EBallSkill skill;
        Vector3 ball;
        int strikes;
    } cases[] = {{EBallSkill::HighLiftBall, {-3.1f, 1.05f, 0}, 3}, {EBallSkill::LightningBall, {-1.5f, 4.2f, 0}, 2}};
    for (const auto& [skill, ball, strikes] : cases) {
        Me().AddSkill(static_cast<int>(skill), 1);
        for (int strike = 1; strike <= strikes; ++strike) {
            // The player is put back before each strike, as the high lob asks for three strikes
            // from one spot. The low ball is there for kicks, the high one for smashes.
            Me().SetPos({-4, PlayerBehaviour::StandingHeight, 0});
            HangBall(ball);
            Me().OnAttack();
            ASSERT_TRUE(StepUntil([] { return !Ball().path.empty(); }, 1));
            EXPECT_EQ(Ball().Carries(skill), strike == strikes) << static_cast<int>(skill) << " " << strike;
            Ball().SetPathStop();
            HangBall();
            StepSeconds(1.5);
        }
    }
}

// A kick is aimed with a force of its own, which wins over the high lob's.
TEST_F(SkillTest, BallChargesRideOnTheStrikeThatFiresThemAndAnAimedKickKeepsItsFlight) {
    StartRally();
    for (const int kind : {600, 900, 1000, 1200}) Equip(kind);
    Serve();
    EXPECT_THAT(Ball().CurBallSkills, testing::SizeIs(4));
    EXPECT_THAT(Me().SkillUserIngList, testing::IsEmpty());
    EXPECT_LT(Ball().curParabolaVertex.y, 9);
}

TEST_F(SkillTest, AnOpponentsBallIsSlowedAndThenHeldJustAboveTheGround) {
    StartRally();
    // Measures how long the rival's lob takes until it is low over the own half. The ball is still
    // in the air when this returns, and the skill that holds it further down relies on that.
    const auto secondsToFall = [this] {
        Lob(Rival(), -5);
        const double start = Time::Now();
        StepUntil([] { return Ball().BallPosition().x < 0 && Ball().BallPosition().y < 2; });
        return Time::Now() - start;
    };
    const double usual = secondsToFall();
    Fire(500);
    EXPECT_GT(secondsToFall(), usual + 0.05);

    const KestoSkillBase& stop = Fire(400);
    StepSeconds(1.5);
    EXPECT_NEAR(Ball().BallPosition().y, 1.1, 0.2);
    EXPECT_EQ(stop.UseState, ESkillUseState::Over);
    AwaitState(EGameState::MinGameEnd);
}

TEST_F(SkillTest, ACloakedBallShowsAgainAtTheNetAndAtTheEndOfTheRally) {
    StartRally();
    KestoSkillBase& cloak = Equip(800);
    const auto opacity = [] { return Ball().Ball->GetComponent<SpriteRenderer>()->color.a; };
    const std::vector<std::function<void()>> endings{
        [this] { StepUntil([] { return Ball().BallPosition().x > 0; }); },
        [] { EventManager::PostEvent(EventKey::Game_Ball_Net); },
        [] { Machine().SetGameState(EGameState::MinGameEnd); },
    };
    for (const auto& ending : endings) {
        // The cooldown is cleared by hand because all the endings are tried with the same skill.
        cloak.isCD = false;
        Me().ForceUseProbSkill(800);
        Lob(Me(), 5);
        StepSeconds(0.3);
        EXPECT_LE(opacity(), 0);
        ending();
        StepSeconds(0.3);
        EXPECT_EQ(opacity(), 1);
    }
}

TEST_F(SkillTest, TheAirWallRisesWithoutCountingAsFired) {
    StartRally();
    const KestoSkillBase& skill = Fire(1100);
    const Node& wall = Match().GetKestoCollider(GameDefine::RightAirWall)->GetNode();
    EXPECT_TRUE(wall.IsActive());
    EXPECT_FALSE(skill.meetProb);
    // No frame is stepped after this, so the wall has to go down with the change of state itself.
    Machine().SetGameState(EGameState::MinGameEnd);
    EXPECT_FALSE(wall.IsActive());
}

class UltimateTest : public CourtTest {
protected:
    template <class Role>
    static Role& MeAs() {
        // A reference cast throws when the player has another role, so a wrong role fails the test
        // instead of being read as the expected type.
        return dynamic_cast<Role&>(Me());
    }

    void Begin(int kind, EUltState order = EUltState::FirstOrder) {
        StartRally(kind);
        HangBall();
        Me().SetSpaceSkillLevel(order);
        Me().OnUseSpaceSkill();
    }

    void AwaitLaunch() {
        ASSERT_TRUE(StepUntil([] { return !Ball().path.empty(); }, 5));
    }
};

class BallUltimate : public UltimateTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Ultimate, BallUltimate, testing::Values(30000, 40000, 50000, 60000));

TEST_P(BallUltimate, WinsTheRallyFromEitherChairWhenNobodyAnswers) {
    StartRally(GetParam());
    for (KestoPlayer* caster : {&Me(), &Rival()}) {
        AwaitState(EGameState::GameStart);
        HangBall();
        caster->SetPos({caster->Side() * 3, PlayerBehaviour::StandingHeight, 0});
        caster->OnUseSpaceSkill();
        AwaitState(EGameState::MinGameEnd);
        EXPECT_EQ(Match().CurWinPlayer.Get(), caster);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(UltimateTest, NewClonesReplaceTheOldAndGetTheirFullTime) {
    Begin(10000);
    StepSeconds(12);
    ASSERT_THAT(MeAs<Player10000>().cloneds, testing::SizeIs(2));
    const Ref<Node> first = MeAs<Player10000>().cloneds.front();
    EXPECT_TRUE(first->GetComponent<KestoPlayer>()->IsAIControl());
    EXPECT_LE(first->Position().x, -4);

    Me().OnUseSpaceSkill();
    // This is 27 seconds after the first press but only 15 after the second. The list of 4 holds
    // the two players and two clones, so the new pair has its own clock and did not inherit the
    // rest of the old one. It is gone 22 seconds after its own press.
    StepSeconds(15);
    EXPECT_FALSE(first);
    EXPECT_THAT(Match().PlayerList, testing::SizeIs(4));
    StepSeconds(7);
    EXPECT_THAT(Match().PlayerList, testing::SizeIs(2));
}

TEST_F(UltimateTest, TheSimpleDriverTakesItsCloneAwayAfterTwentySeconds) {
    Begin(10000);
    ASSERT_TRUE(StepUntil([] { return !MeAs<Player10000>().cloneds.empty(); }));
    // Emptying the list takes the clone out of the role's hands, so that ClonedCode can be watched
    // alone. The Ref is copied out before the exchanged vector goes away.
    const Ref<Node> clone = std::exchange(MeAs<Player10000>().cloneds, {}).front();
    clone->AddComponent<ClonedCode>();
    StepSeconds(19.5);
    EXPECT_TRUE(clone);
    StepSeconds(1);
    EXPECT_FALSE(clone);
}

TEST_F(UltimateTest, TheBullKnocksTheRivalDownUnlessASecondPressBreaksTheChargeOff) {
    Begin(20000, EUltState::SecondOrder);
    const Vector3 start = Me().Getpos();
    ASSERT_TRUE(StepUntil([] { return Me().Getpos().x > 0; }));
    // Me() has crossed the net by now, so this press breaks off a charge in progress. The press
    // after it starts a new charge, which is left to hit.
    Me().OnUseSpaceSkill();
    StepSeconds(0.5);
    EXPECT_EQ(Me().Getpos(), start);
    EXPECT_TRUE(Rival().IsAnimStandby());

    Me().OnUseSpaceSkill();
    ASSERT_TRUE(StepUntil([] { return Rival().CurAnimName() == "Hit"; }));
    EXPECT_EQ(Me().Getpos(), start);
    EXPECT_TRUE(StepUntil([] { return Me().IsAnimStandby(); }, 1));
}

TEST_F(UltimateTest, AKnockDownDuringTheShowEndsItsFreeze) {
    Begin(20000);
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0; }));
    // The knock-down breaks the show off while time stands still, so the scale must return to 1
    // without the show reaching its own end.
    Me().OnHitBehaviour();
    EXPECT_TRUE(StepUntil([] { return Me().IsAnimStandby(); }));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UltimateTest, TheScientistsSecondPressSendsTheBallFourUnitsOn) {
    Begin(30000, EUltState::SecondOrder);
    AwaitLaunch();
    StepSeconds(0.3);
    // Read right before the press, because the new landing is counted from where the ball is now
    // and not from where it was going to land.
    const float x = Ball().BallPosition().x;
    Me().OnUseSpaceSkill();
    EXPECT_NEAR(Ball().GetPathFallPlanePoint(), x + 4, 0.3);
}

TEST_F(UltimateTest, OnceEveryDecoyIsBurstOnlyTheRealBallEndsTheRain) {
    Begin(40000, EUltState::SecondOrder);
    ASSERT_TRUE(StepUntil([] { return Ball().IsTheRainBall(); }));
    // A copy, so that a decoy can still be asked for after it has burst: a Ref turns false once
    // its node is destroyed.
    const std::vector<Ref<Node>> rain = MeAs<Player40000>().cloneds;
    ASSERT_THAT(rain, testing::SizeIs(5));
    // Each decoy is told that it met a player. With all five burst, the end of the rally has to
    // come from the real ball.
    for (const Ref<Node>& ball : rain) ball->GetComponentInChildren<RoleSkillClonedBall>()->EnterCollider("player");
    AwaitState(EGameState::MinGameEnd);
    StepFrames(2);
    EXPECT_LT(Ball().BallPosition().y, 1);
    EXPECT_FALSE(Ball().IsTheRainBall());
    EXPECT_FALSE(rain.front());
}

TEST_F(UltimateTest, ThePandasSecondPressHalvesTheWave) {
    Begin(50000, EUltState::SecondOrder);
    ASSERT_TRUE(StepUntil([] { return Me().CurAnimName() == "TaiChi"; }));
    StepSeconds(0.2);
    Me().OnUseSpaceSkill();
    ASSERT_TRUE(StepUntil([] { return !Ball().path.empty(); }, 0.3));
    EXPECT_NEAR(Ball().path[1].x - Ball().path[0].x, 2, 0.01);
}

TEST_F(UltimateTest, TheMonkeyMeetsTheBallWithItsFootAndSmashesWhereItWasAimed) {
    Begin(60000);
    MeAs<Player60000>().OnSpaceDragUpdate(270);
    AwaitLaunch();
    EXPECT_LT(glm::distance(Vector2(Me().SkeletonSeries("RightFoot")->Position()), Vector2(-1, 5)), 0.7f);
    EXPECT_NEAR(Ball().GetPathFallPlanePoint(), 4, 0.3);
}

class EveryUltimate : public CourtTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Ultimate, EveryUltimate, testing::Values(10000, 20000, 30000, 40000, 50000, 60000));

TEST_P(EveryUltimate, NeverStallsAMatchHoweverItIsTimed) {
    frameSeconds = 0.02;
    StartRally(GetParam());
    for (int kind = 100; kind <= 1200; kind += 100) Me().AddSkill(kind, 1);
    Me().SetSpaceSkillLevel(EUltState::SecondOrder);
    for (KestoPlayer* player : {&Me(), &Rival()}) player->GetNode().AddComponent<PlayerAIControl>();

    const auto isOver = [] { return Machine().GameState() == EGameState::GameOver; };
    // StepUntil returns true as soon as the match is over, which ends the loop. Otherwise one of
    // the two players presses after a random wait of 0.2 to 6 seconds, at most 200 times, so a
    // stalled match fails after no more than about 200 * 6 = 1200 simulated seconds.
    for (int press = 0; press < 200 && !StepUntil(isOver, Random::Range(0.2f, 6.0f)); ++press) {
        (Random::Range(0, 2) == 0 ? Me() : Rival()).OnUseSpaceSkill();
    }
    EXPECT_TRUE(isOver());
}

}  // namespace
