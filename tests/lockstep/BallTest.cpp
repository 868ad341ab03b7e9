/*
 * Strikes the ball of the lockstep match from either chair and checks where the flight ends, whom
 * it knocks down and which verdict it brings. Positions are multiplied by forward, so the same
 * numbers hold for both chairs, with the opponent on the positive side. The steps of the logic
 * serve as the clock, counted until the list of verdicts fills. A second fixture puts the flat and
 * the solid look of the ball through the same calls and compares where they differ.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/ball/BallLook.h"
#include "lockstep/LockstepTest.h"
#include "lockstep/ball/BallSkillStates.h"
#include "lockstep/ball/GameBallNet.h"

namespace {

using namespace Kestova;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Once for each chair as the striker.
class NetworkedBallTest : public LockstepTest, public testing::WithParamInterface<EPlayerChair> {
protected:
    NetworkedBallTest() {
        MatchSeats seats{Seat(20000), Seat(30000)};
        for (MatchSeat& seat : seats) {
            seat.skills[0] = static_cast<int>(EBallSkill::ClonedBall);
            seat.skillsLevel[0] = 2;
        }
        Begin(Chair::Left, seats);
        Place(-3, 1);
    }

    /// `x` is counted towards the opponent.
    void Place(FixedPoint x, FixedPoint y) { Ball().SetPos({x * forward, y}); }
    FixedPoint Ahead() const { return Ball().BallPosition().X * forward; }
    int StepsToVerdict() {
        return StepsUntil([this] { return !verdicts.empty(); });
    }
    static WinType WinOf(Chair chair) { return chair == Chair::Left ? WinType::WinChair0 : WinType::WinChari1; }
    static bool IsDown(Chair chair) { return !Player(chair).PlayerStateBase.GetCurMeetMove(); }

    // This must stay ahead of the next two members, which are computed from it. All three are set
    // before the constructor's body runs, and Place needs forward there.
    const Chair striker = GetParam();
    const Chair opponent = Opposite(striker);
    const FixedPoint forward = striker == Chair::Left ? 1 : -1;
};

TEST_P(NetworkedBallTest, AKickLandsWhereAndWhenItWasDrawnAndEndsTheLogic) {
    Strike(striker);
    const float landing = (Ball().FallPlanePoint() * forward).ToFloat();
    EXPECT_TRUE(landing >= 2 && landing < 8) << landing;
    EXPECT_EQ(Player(striker).condition.dougCount, 2);

    // The ball starts 3 units before the net, so landing + 3 is the distance flown. For a landing
    // at 5 the time is 0.985 * (0.5 + 8 / 16) = 0.985 seconds, which is then turned into steps.
    EXPECT_NEAR(StepsToVerdict(), 0.985 * (0.5 + (landing + 3) / 16) * StepsPerSecond, 1.1);
    EXPECT_NEAR(Ahead().ToFloat(), landing, 0.2);

    // The hash stands for the state of the logic. Neither 200 further steps nor keys from both
    // players may change it once the verdict has fallen.
    const uint64_t decided = Session().Hash();
    Steps(200, {{Keys{1, 1}, Keys{2, 0}}});
    EXPECT_EQ(Session().Hash(), decided);
    EXPECT_THAT(verdicts, ElementsAre(WinOf(striker)));
}

TEST_P(NetworkedBallTest, ALowSmashEndsInTheNet) {
    Strike(striker, {}, EAttackBallType::SmashAttack);
    StepsToVerdict();
    EXPECT_NEAR(Ahead().ToFloat(), 0, 0.13);
    EXPECT_THAT(verdicts, ElementsAre(WinOf(opponent)));
}

TEST_P(NetworkedBallTest, AHoldLastsThreeSecondsAndAPullCanBeUndone) {
    Strike(striker);
    Steps(5);
    const Fix64Vector2 held = Ball().BallPosition();
    Ball().DoFramePullBall({0, 6});
    Steps(5);
    Ball().ReturnPulledBall();
    Ball().SetSmashPause(true);
    // This also checks the undoing: had the ball not returned to the held place, the wait would
    // end at once instead of after 3 seconds.
    EXPECT_NEAR(StepsUntil([&] { return Ball().BallPosition() != held; }), 3 * StepsPerSecond, 1);
}

TEST_P(NetworkedBallTest, LightningAndTooManySmashesKnockDown) {
    Strike(striker, {EBallSkill::QuickBall, EBallSkill::LightningBall});
    EXPECT_FALSE(IsDown(striker));
    Strike(opponent);
    EXPECT_TRUE(IsDown(opponent));

    // The series is set by hand. At 2 a further strike leaves the striker standing, at 3 it goes
    // down.
    Player(striker).GameRecord().curSeriesSmashAttackCount = 2;
    Strike(striker);
    EXPECT_EQ(Player(striker).LogicPosition().X, -forward);
    EXPECT_FALSE(IsDown(striker));
    Player(striker).GameRecord().curSeriesSmashAttackCount = 3;
    Strike(striker);
    EXPECT_TRUE(IsDown(striker));
}

TEST_P(NetworkedBallTest, DecoysNeedAnEarlierFlightAndFlyTowardsTheOpponent) {
    // Searched anew at each call, as the decoys come and go during the test.
    const auto decoys = [] { return Match().ModelRoot()->GetComponentsInChildren<CloneShow>(); };
    Strike(striker, {EBallSkill::ClonedBall});
    EXPECT_THAT(decoys(), IsEmpty());

    Strike(striker, {EBallSkill::ClonedBall});
    Steps(30);
    StepSeconds(0.2);
    ASSERT_THAT(decoys(), SizeIs(2));
    for (const Ref<CloneShow>& decoy : decoys())
        EXPECT_NEAR(decoy->GetNode().Position().x * forward.ToFloat(), Ahead().ToFloat(), 3);
    StepsToVerdict();
    StepFrames();
    EXPECT_THAT(decoys(), IsEmpty());
}

TEST_P(NetworkedBallTest, AHiddenBallIsSeenAgainWhenItLands) {
    Strike(striker, {EBallSkill::MomentMoveBall});
    EXPECT_FALSE(Ball().ballShowState->IsShow());
    StepsToVerdict();
    EXPECT_TRUE(Ball().ballShowState->IsShow());
}

TEST_P(NetworkedBallTest, AShockWavePassesTheNetAndFellsWhoStandsInItsWay) {
    // An opponent at 3 is knocked down and the ball is found near 2.3. One at 8 stays on its feet
    // and the ball gets to about 6.1. The striker wins in both cases.
    for (const auto& [standsAt, stopsAt] : {std::pair(3, 2.3f), {8, 6.1f}}) {
        Player(opponent).SetMovePos({standsAt * forward, FixedPoint(0)});
        Place(-3, 1);
        Strike(striker, {EBallSkill::ShockWaveBall});
        StepsUntil([this] { return Ahead() > 1 && Ball().BallPosition().Y < 1; });
        EXPECT_EQ(IsDown(opponent), standsAt == 3);
        EXPECT_NEAR(Ahead().ToFloat(), stopsAt, 0.3);

        StepsToVerdict();
        EXPECT_THAT(verdicts, ElementsAre(WinOf(striker)));
        EXPECT_FALSE(IsRallyOn());
        // The mark is asked of the class and not of one ball, so it must be clear before the next
        // rally begins.
        EXPECT_FALSE(GameBallNet::IsComeNet());
        NextRally(verdicts.front());
    }
}

TEST_P(NetworkedBallTest, RainStopsTheFlightAndItsFirstUnstruckBallDecides) {
    Strike(opponent);
    Strike(striker, {EBallSkill::RainBall});
    ASSERT_THAT(Match().ballList, SizeIs(6));
    for (const Ref<KestovaBehaviour>& drop : Match().ballList) {
        const float x = (drop->BallPosition().X * forward).ToFloat();
        EXPECT_TRUE(x >= 1.5f && x < 6.5f) << x;
    }

    // The opponent saves one ball of the rain, yet the first of the others to land decides for the
    // striker, after 10 / 0.04 = 250 steps.
    Match().ballList[1]->DoFrameAttackBall({.player = Player(opponent)});
    EXPECT_NEAR(StepsToVerdict(), 10 / 0.04, 1);
    EXPECT_THAT(verdicts, ElementsAre(WinOf(striker)));
    EXPECT_THAT(Match().ballList, SizeIs(1));
}

TEST_P(NetworkedBallTest, ACycloneFliesStraight) {
    Place(-1, 5);
    Strike(striker, {EBallSkill::CycloneSmashBall}, EAttackBallType::UltimateSkill);
    // Halfway between the start, one unit before the net, and the landing, a straight line from
    // height 5 is at 2.5, where an arc would be higher.
    EXPECT_NEAR(Ball().HeightAt((Ball().FallPlanePoint() - forward) / 2).ToFloat(), 2.5, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Chairs, NetworkedBallTest, testing::Values(EPlayerChair::Left, EPlayerChair::Right));

/// The ball's own look is the flat one. The solid one is tried on a node of its own.
class BallLookTest : public LockstepTest {
protected:
    BallLookTest() { Begin(); }
};

TEST_F(BallLookTest, AFadeIsNotRestartedAndTheSolidLookIsResetFurtherAndUncloaksAtALanding) {
    const Ref<Node> solid = Node::Create("Solid", &Ball().GetNode());
    const Ref<SpriteRenderer> solidPicture = solid->AddComponent<SpriteRenderer>();
    struct Case {
        IBallBehaviour& look;
        Drawable& picture;
        bool keepsSlowBall;
        float alphaAfterLanding;
    };
    const Case cases[] = {
        {*Ball().ballShowState, *Ball().ballShowState->GetNode().GetComponent<SpriteRenderer>(), true, 0},
        {*solid->AddComponent<BallState3D>(), *solidPicture, false, 1},
    };
    Node& anchor = *GameMgr::Instance().ScreenEffectMgr().BallTransform;
    for (const Case& look : cases) {
        look.look.SetCloaking(true, 0, 1);
        // This call must not disturb the fade already running: the picture is still almost opaque
        // right after it and has faded out 1.2 seconds later.
        look.look.SetCloaking(true, 0.8f, 0);
        EXPECT_GT(look.picture.color.a, 0.9f);
        StepSeconds(1.2);
        EXPECT_NEAR(look.picture.color.a, 0, 1e-3);
        look.look.FallPlaneState();
        EXPECT_NEAR(look.picture.color.a, look.alphaAfterLanding, 1e-3);

        look.look.SetSlowBall(true);
        look.look.SetImpactBallEffect(true, EDirection::Right);
        // Both effects are appended to the shared anchor in the order of the two calls, so the
        // slow ball is the last child but one. They are looked up right away, because the next
        // look adds effects of its own behind them.
        const Ref<Node> slowBall = anchor.Child(anchor.ChildCount() - 2);
        const Ref<Node> impact = anchor.Child(anchor.ChildCount() - 1);
        look.look.ResetState();
        EXPECT_EQ(slowBall->IsActiveSelf(), look.keepsSlowBall);
        EXPECT_FALSE(impact->IsActiveSelf());
        EXPECT_FLOAT_EQ(impact->Rotation().y, 0);
        // Without a side the effect keeps the way that it faced.
        look.look.SetImpactBallEffect(true, EDirection::Right);
        look.look.SetImpactBallEffect(false, EDirection::None);
        EXPECT_FALSE(impact->IsActiveSelf());
        EXPECT_FLOAT_EQ(impact->Rotation().y, 180);
    }
}

}  // namespace
