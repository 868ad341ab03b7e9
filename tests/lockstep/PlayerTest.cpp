/*
 * Puts one player on the court and checks its walking, strokes, stamina, knock-downs and ultimates
 * in logic steps, from either chair. Most tests call `TakeTheField`, hang the ball so that the
 * rally lasts, fill the charge if the stroke needs it, and then press a key and count steps. A
 * stroke begins when the key is let go, and its effects come steps later, so the tests wait for a
 * counter or a lock to change. The hit area and, at the end, the step animator are tested without
 * a match.
 */
#include "lockstep/PlayerCourtTest.h"
#include "lockstep/ball/GameBallNet.h"
#include "lockstep/player/AreaDetectionTool.h"
#include "lockstep/player/FS_Animator.h"

namespace Kestova {
namespace {

using NetPlayerTest = PlayerCourtTest;
FROM_BOTH_CHAIRS(NetPlayerTest);

// At 6 units a second a step is 0.1, so ten steps lead from 4 to 5. Both directions at once, key
// status 3, cancel out. Before the serve the player is kept between 4 and 8.
TEST_P(NetPlayerTest, WalksWithinItsHalfAndServesFromTheBackOfIt) {
    TakeTheField();
    Hold(Backwards(), 10);
    EXPECT_NEAR(Distance(Me().LogicPosition()), 5, 1e-4);
    Hold({3, 0}, 10);
    EXPECT_NEAR(Distance(Me().LogicPosition()), 5, 1e-4);
    Hold(Backwards(), 60);
    EXPECT_EQ(Me().LogicPosition(), At(8, 0));
    Hold(Forwards(), 90);
    EXPECT_EQ(Me().LogicPosition(), At(4, 0));
    EXPECT_NEAR(Distance(Ball().BallPosition()), 3.05, 1e-4);
    // Some eighty steps of walking have cost nothing, since the rally has not been served.
    EXPECT_EQ(Me().GetPowerPercent(), 100);

    // Once the ball counts as served the front limit moves from 4 up to the player's own width
    // from the net.
    HangBall();
    Hold(Forwards(), 90);
    EXPECT_EQ(Me().LogicPosition(), At(Me().GetBodyWight(), 0));
}

TEST_P(NetPlayerTest, SlowsDownNearTheLandingPointOnItsOwnHalfOnly) {
    TakeTheField();
    HangBall(At(-4, 1));
    Strike(Rival().ChairType);
    // Standing at the landing point lowers the speed to three quarters, 4.5. The own strike then
    // moves that point to the other half, and the full 6 is back.
    Me().SetMovePos({Ball().FallPlanePoint(), 0});
    Hold(Forwards(), 1);
    EXPECT_NEAR(Me().MoveSpeed().ToFloat(), 4.5, 1e-4);
    Strike(GetParam());
    Hold(Forwards(), 1);
    EXPECT_EQ(Me().MoveSpeed(), 6);
}

TEST_P(NetPlayerTest, TheBallAndTheChargeChooseTheStrokeWhenTheKeyIsLetGo) {
    TakeTheField();
    const std::tuple<Fix64Vector2, int, Stroke> cases[] = {
        {At(3.2f, 1), 0, Stroke::FootAttack},    {At(3.2f, 2.2f), 0, Stroke::HeadAttack},
        {At(4.8f, 2.2f), 0, Stroke::FootAttack}, {At(1, 4.5f), 0, Stroke::FootAttack},
        {At(-1, 4.5f), 1, Stroke::FootAttack},   {At(1, 4.5f), 1, Stroke::SmashAttack},
    };
    // The player stands at 4. A ball at height 2.2 is headed in front of it, at 3.2, but not
    // behind it, at 4.8. A high ball is smashed only on the own half and with a charge of at least
    // one.
    for (const auto& [ball, pips, stroke] : cases) {
        HangBall(ball);
        Me().condition.dougCount = pips;
        // Cleared so that the check after three held steps shows that nothing is chosen before the
        // key is let go.
        Me().logic.curAttackState = Stroke::None;
        Hold(AttackKey, 3);
        EXPECT_EQ(Me().logic.curAttackState, Stroke::None);
        Steps(1);
        EXPECT_EQ(Me().logic.curAttackState, stroke) << ball.ToString();
    }
}

TEST_P(NetPlayerTest, AKickIsGradedByItsStepAndMeetsTheBallOnce) {
    TakeTheField();
    HangBall();
    int strikes = 0;
    Ball().AttackBall.Add([&] { ++strikes; });
    // The ball comes too soon for a grade, just right, late, and after the window.
    const std::tuple<int, int, int> cases[] = {{0, 1, 0}, {8, 1, 1}, {15, 1, 0}, {20, 0, 0}};
    for (const auto& [wait, struck, perfect] : cases) {
        strikes = Me().GameRecord().perfectCount = 0;
        // The ball waits out of reach for `wait` steps. After that it is put back within reach
        // before every step, so a kick that could strike twice would raise the count above one.
        HangBall();
        Press(AttackKey);
        EXPECT_FALSE(Me().IsMeetMove());
        Steps(wait);
        for (int step = wait; step < 30; ++step) {
            HangBall(At(3.2f, 1));
            Steps(1);
        }
        EXPECT_EQ(strikes, struck) << wait;
        EXPECT_EQ(Me().GameRecord().perfectCount, perfect) << wait;
        EXPECT_TRUE(Me().IsMeetMove());
    }

    // Each window holds its first step and not its last: 7 is still perfect, 8 is already bad, and
    // 12 is a miss.
    const FSAttackBallGrade windows{{4, 8}, {8, 12}};
    using enum EColliderType;
    for (const auto& [step, grade] : {std::pair{3, None}, {4, perfect}, {7, perfect}, {8, bad}, {12, miss}}) {
        EXPECT_EQ(windows.GradeAt(step), grade) << step;
    }
}

TEST_P(NetPlayerTest, AHitAreaIsMirroredAndSurvivesABallAtItsCentre) {
    const Ref<Node> node = Node::Create("Area");
    const auto soles = node->AddComponent<MKFrameSync::Componet::FSTransform>();
    AreaDetectionTool& area = *node->AddComponent<AreaDetectionTool>();
    area.innerRadius = 0;
    area.Radius = 5;
    area.minAngle = 30;
    area.maxAngle = 100;
    area.posOffse = {1, 0};
    area.OnInit(*soles, GetParam() == Chair::Right);

    const int forwards = GetParam() == Chair::Left ? 1 : -1;
    // Offsets are taken from the area's centre and turned with the chair. The angle counts from
    // straight up towards the front: (3, 4) lies at about 37 degrees and (5, 0) at 90, both within
    // 30 to 100, while (1, 4) lies at 14. (4, 4) has a fitting angle but is 5.66 away.
    const auto holds = [&](int x, int y) { return area.Intersect({(1 + x) * forwards, y}); };
    EXPECT_TRUE(holds(3, 4));
    EXPECT_TRUE(holds(5, 0));
    EXPECT_FALSE(holds(4, 4));
    EXPECT_FALSE(holds(1, 4));
    EXPECT_FALSE(holds(-3, 1));
    EXPECT_FALSE(holds(0, 0));
    // One raw unit beside the centre, the smallest distance the type can hold, has to be refused
    // like the centre itself.
    EXPECT_FALSE(area.Intersect({FixedPoint::FromRaw(FixedPoint(forwards).Raw() + 1), FixedPoint(0)}));
}

TEST_P(NetPlayerTest, SmashesInARowThrowTheStrikerBackAndThenKnockItDown) {
    TakeTheField();
    const auto smash = [] {
        // Each smash spends charge, so it is filled again every time. Without it the same ball
        // would be kicked.
        FillCharge();
        HangBall(At(0.5f, 5));
        const int before = Me().smashCount();
        Press(AttackKey);
        // Letting the key go puts the striker at the ball at once; it is back on the ground by the
        // time the smash is counted.
        EXPECT_EQ(Me().LogicPosition(), At(0.5f, 5));
        StepsUntil([before] { return Me().smashCount() > before; });
    };
    smash();
    EXPECT_EQ(Me().LogicPosition(), At(0.5f, 0));
    EXPECT_EQ(Me().condition.dougCount, 2);
    smash();
    smash();
    // The third smash in a row throws the striker back by half a unit, and it can still move. The
    // fourth knocks it down.
    EXPECT_EQ(Me().LogicPosition(), At(1, 0));
    EXPECT_TRUE(Me().PlayerStateBase.GetCurMeetMove());

    smash();
    HangBall();
    // One step lets the fall begin before the place is noted. The 160 steps after it stay within
    // the 180 of a knock-down. Task 20 does not count the own player's fall.
    Hold(Backwards(), 1);
    const Fix64Vector2 fallen = Me().LogicPosition();
    Hold(Backwards(), 160);
    EXPECT_EQ(Me().LogicPosition(), fallen);
    EXPECT_EQ(Task(20), 0);
}

TEST_P(NetPlayerTest, AKnockDownLastsThreeSecondsOfTheMatchClock) {
    TakeTheField();
    Rival().PlayerStateBase.EnterState(EPlayerState::StateHit);
    Steps(StepsPerSecond);
    // A second hit after one second starts the three seconds afresh and is counted as well.
    // Rendered time alone, four seconds of it, must not shorten them.
    Rival().PlayerStateBase.EnterState(EPlayerState::StateHit);
    StepSeconds(4);
    EXPECT_NEAR(StepsUntil([] { return Rival().PlayerStateBase.GetCurMeetMove(); }), 3 * StepsPerSecond, 1);
    EXPECT_EQ(Task(20), 2);
}

TEST_P(NetPlayerTest, StaminaSetsTheSpeedAndComesBackFiveSecondsAfterItRanOut) {
    TakeTheField();
    HangBall();
    // The back limit is reached after less than a second, but holding the key against it goes on
    // costing 10 a second, so five seconds leave 50.
    Hold(Backwards(), 5 * StepsPerSecond);
    EXPECT_NEAR(Me().GetPowerFloatValue(), 50, 1e-3);
    EXPECT_NEAR(Me().MoveSpeed().ToFloat(), 6 * 0.85, 1e-4);
    Hold(Backwards(), 5 * StepsPerSecond + 1);
    EXPECT_NEAR(Me().MoveSpeed().ToFloat(), 6 * 0.2, 1e-4);

    // The wait ends with the first step that regains, so 59 more complete the second that brings
    // 4.
    EXPECT_NEAR(StepsUntil([] { return Me().PowerValue() > 0; }), 5 * StepsPerSecond, 1);
    Steps(StepsPerSecond - 1);
    EXPECT_NEAR(Me().GetPowerFloatValue(), 4, 1e-3);
    EXPECT_NEAR(Me().MoveSpeed().ToFloat(), 6 * 0.7, 1e-4);

    // The pause does not reach into the next rally.
    Hold(Backwards(), StepsPerSecond);
    NextRally(MyWin());
    HangBall();
    Hold(Backwards(), StepsPerSecond);
    Steps(StepsPerSecond);
    // The new rally starts at 100. A second of walking costs 10 and a second of standing regains 4
    // at once. Were the pause still running, 90 would be left.
    EXPECT_NEAR(Me().GetPowerFloatValue(), 94, 1e-3);
}

TEST_P(NetPlayerTest, AnUltimateNeedsAFullChargeAndARally) {
    TakeTheField();
    HangBall();
    Me().condition.dougCount = 3;
    Press(UltimateKey);
    EXPECT_EQ(Me().spaceSkillCount(), 0);

    FillCharge();
    // The charge is filled before the round changes and not again, so the last press also shows
    // that neither the new round nor the refused press has used it up.
    Session().EndRound(MyWin());
    StartRound();
    Press(UltimateKey);
    EXPECT_EQ(Me().spaceSkillCount(), 0);

    StepsUntil(IsRallyOn);
    HangBall();
    Press(UltimateKey);
    StepsUntil([] { return Me().IsMeetMove(); });
    EXPECT_EQ(Me().spaceSkillCount(), 1);
    EXPECT_EQ(Me().condition.dougCount, 0);
    EXPECT_EQ(Ball().BallPosition(), Fix64Vector2(0, 9));
}

// The rival gets no keys, so the ball that the ultimate sends over must decide the rally. Role
// 60000 differs from the others: it puts no skill on the ball, its strike counts as perfect, and
// it ends at 1 instead of 4.
TEST_P(NetPlayerTest, FourUltimatesStrikeTheBallAndWinAgainstAnIdleRival) {
    using enum EBallSkill;
    for (const auto& [role, skill] :
         {std::pair{30000, MomentMoveBall}, {40000, RainBall}, {50000, ShockWaveBall}, {60000, None}}) {
        TakeTheField(PlainSeat(role));
        HangBall(At(6, 5));
        FillCharge();
        Press(UltimateKey);
        StepsUntil([] { return Me().GameRecord().attackBallCount == 1; });
        if (skill != None) {
            EXPECT_TRUE(Ball().BallSkill.GetCurSkillState(skill)) << role;
        }
        EXPECT_EQ(Me().GameRecord().perfectCount, role == 60000) << role;
        EXPECT_EQ(Me().LogicPosition(), At(role == 60000 ? 1 : 4, 0)) << role;
        StepsUntil([this] { return !verdicts.empty(); });
        EXPECT_EQ(verdicts, std::vector{MyWin()}) << role;
        Session().Leave();
    }
}

TEST_P(NetPlayerTest, TheHuskysUltimateDoesNothingOnline) {
    TakeTheField(PlainSeat(10000));
    HangBall(At(6, 5));
    FillCharge();
    Press(UltimateKey);
    Steps(3 * StepsPerSecond);
    EXPECT_EQ(Me().condition.dougCount, 0) << "the charge is spent";
    EXPECT_EQ(Me().GameRecord().attackBallCount, 0);
    using enum EBallSkill;
    for (const EBallSkill ultimate : {MomentMoveBall, ShockWaveBall, RainBall, CycloneSmashBall}) {
        EXPECT_FALSE(Ball().BallSkill.GetCurSkillState(ultimate)) << static_cast<int>(ultimate);
    }
}

TEST_P(NetPlayerTest, TheBullChargesThroughTheNetAndComesBack) {
    TakeTheField(PlainSeat(20000));
    // Runs one charge from the key to the return and gives the furthest point reached, negative
    // beyond the net. The attack key pressed on the way must not replace the stroke, and both
    // locks must be open at the end.
    const auto charge = [] {
        HangBall();
        FillCharge();
        Press(UltimateKey);
        StepsUntil([] { return GameBallNet::IsComeNet(); });
        Press(AttackKey);
        EXPECT_EQ(Me().logic.curAttackState, Stroke::UltimateSkill);
        float furthest = 0;
        StepsUntil([&] {
            furthest = std::min(furthest, Distance(Me().LogicPosition()));
            return !GameBallNet::IsComeNet();
        });
        EXPECT_EQ(Me().LogicPosition(), At(4, 0));
        EXPECT_TRUE(Me().IsMeetMove() && Me().IsMeetAttackBall());
        return furthest;
    };
    EXPECT_NEAR(charge(), -3, 0.2);
    EXPECT_FALSE(Rival().PlayerStateBase.GetCurMeetMove());

    // The first charge meets the rival at -4 and ends near -3. With the rival lifted to height 5
    // it passes below and runs on to about -8.1, and task 20 stays at 1.
    Rival().SetMovePos(At(-4, 5));
    EXPECT_NEAR(charge(), -8.1, 0.11);
    EXPECT_EQ(Task(20), 1);
}

TEST_P(NetPlayerTest, AClipThatIsCutShortLeavesNoLockNoFreezeAndNoHangingBall) {
    const std::tuple<int, Keys, int> cases[] = {
        {10000, AttackKey, 5},    {10000, UltimateKey, 5},  {30000, UltimateKey, 30},
        {50000, UltimateKey, 30}, {60000, UltimateKey, 90},
    };
    for (const auto& [role, key, steps] : cases) {
        SCOPED_TRACE(role);
        TakeTheField(PlainSeat(role));
        HangBall(At(-4, 1));
        Strike(Rival().ChairType);
        // The rival has struck last, and the ball is now where a full charge turns the attack key
        // into a smash. The first case is therefore cut short in the air.
        Ball().SetPos(At(1, 4.5f));
        FillCharge();
        Press(key);
        Steps(steps);
        Me().PlayerStateBase.EnterState(EPlayerState::StateHit);

        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Me().LogicPosition().Y, 0);
        EXPECT_TRUE(Me().IsMeetAttackBall());
        EXPECT_TRUE(Ball().ballShowState->IsShow());
        // The ball must be falling again: one that still hung would bring no verdict.
        EXPECT_LT(StepsUntil([this] { return !verdicts.empty(); }), 2 * StepsPerSecond);
        EXPECT_TRUE(Me().IsMeetMove());
        Session().Leave();
    }
}

TEST_P(NetPlayerTest, ARallyIsCreditedByItsOwnResultAndOnlyOnce) {
    constexpr int WinWithoutSmash = 13, WinWithoutMoving = 19;
    TakeTheField();
    const auto serve = [this](int stepsAfter) {
        // After an own win the rival would serve, so the serve is taken back for each rally.
        Match().ServeBallPlayer = Me();
        Press(AttackKey);
        Hold(Backwards(), stepsAfter);
        StepsUntil([this] { return !verdicts.empty(); });
        ASSERT_EQ(verdicts, std::vector{MyWin()});
    };
    serve(0);
    EXPECT_EQ(Task(WinWithoutSmash), 1);
    EXPECT_EQ(Task(WinWithoutMoving), 1);

    // As after a lost connection.
    StartRound();
    serve(0);
    // The same round was played again without being ended, so it replaces its record and earns
    // nothing a second time.
    EXPECT_EQ(Task(WinWithoutSmash), 1);
    EXPECT_EQ(Me().GameRecordScore.size(), 1u);

    NextRally(MyWin());
    serve(40);
    // Forty steps of walking forfeit the credit for not moving but not the one for not smashing.
    EXPECT_EQ(Task(WinWithoutSmash), 2);
    EXPECT_EQ(Task(WinWithoutMoving), 1);
    EXPECT_EQ(Me().GameRecord().attackBallCount, 1);
}

using StepAnimatorTest = EngineTest;

TEST_F(StepAnimatorTest, PostsEventsInOrderAndGivesAKeyStartedByAnEventItsFirstStep) {
    FS_Animator& animator = *Node::Create("Player")->AddComponent<FS_Animator>();
    animator.AddEvent("Kick", 2, "a");
    animator.AddEvent("Kick", 0, "b");
    animator.AddEvent("Kick", 2, "c");
    animator.AddEvent("Smash", 0, "trip");
    animator.AddEvent("Smash", 0, "never");
    animator.AddEvent("Fall", 0, "d");
    std::string posted;
    animator.OnEventCallBack = [&](std::string_view event) {
        // The cast gives both arms of the conditional the type void.
        event == "trip" ? animator.StartEvent("Fall") : void(posted += event);
    };

    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"Kick", "b..ac..", 3}, {"Smash", ".d...", 1}, {"Yawn", "....", 0}};
    // Events of one step come in the order they were added, "a" before "c". "trip" starts another
    // key, which drops "never" and posts "d" one step later. The frame stops one past the key's
    // last event: 3 for Kick, 1 for Fall, and 0 for a key without events.
    for (const auto& [key, events, frame] : cases) {
        posted.clear();
        animator.StartEvent(key);
        for (int step = 0; step < 4; ++step) {
            animator.DoFrameUpdate();
            posted += '.';
        }
        EXPECT_EQ(posted, events);
        EXPECT_EQ(animator.GetFrame(), frame);
    }
}

}  // namespace
}  // namespace Kestova
