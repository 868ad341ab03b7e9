/*
 * Plays strikes with skills equipped in a seat and checks what they do to the player, the ball and
 * the rival. A test seats a skill with `Equip`, sets it off with `Kick` and, where the skill waits
 * for the rival's ball, sends one with `RivalReturns`. Tests that try several kinds in a loop
 * leave the session after each, so that the next `Equip` begins a new match. The last two tests do
 * without `Equip`: one reads a whole seat's list, the other asks the start conditions directly.
 */
#include "lockstep/PlayerCourtTest.h"
#include "lockstep/skills/KestoSkillBase.h"

namespace Kestova {
namespace {

class NetSkillTest : public PlayerCourtTest {
protected:
    /// The skill starts at every strike that its cooldown allows.
    void Equip(int kind, int chance = 101) {
        MatchSeat seat = PlainSeat(10000);
        seat.skills[3] = kind;
        seat.skillsLevel[3] = 1;
        TakeTheField(seat);
        skill = Me().SkillState.GetSkillBase(kind);
        // The skill is pointed at a copy, so a test can change `row` in mid-match and the skill
        // reads the change. The copy has to be a member because the skill keeps its address after
        // this method has returned.
        row = *skill->curLevleData;
        row.ReleaseWay = XMLTypeDefine::PassivitySkill;
        row.Prob = chance;
        skill->curLevleData = &row;
    }

    static void Kick() {
        HangBall(Me().ServePosition());
        // A rally may hold several kicks, so the count is compared with its value before the
        // press. The ball is met some steps after the key is let go.
        const int before = Me().GameRecord().attackBallCount;
        Press(AttackKey);
        StepsUntil([before] { return Me().GameRecord().attackBallCount > before; });
    }

    static void RivalReturns() {
        HangBall(At(-4, 1));
        Strike(Rival().ChairType);
    }

    Ref<KestoSkillBase> skill;
    XmlConfig::SkillsUpgradingData row;
};
FROM_BOTH_CHAIRS(NetSkillTest);

TEST_P(NetSkillTest, ASkillRunsForItsTimeAndCoolsDownUntilTheRallyEnds) {
    Equip(300);
    Kick();
    // Hanging there, the ball cannot land and end the rally while the skill's time is measured.
    HangBall();
    EXPECT_NEAR(Me().MoveSpeed().ToFloat(), 6 * 1.25, 1e-4);
    EXPECT_NEAR(Me().GetPowerFloatValue(), 100 - 8 - row.power, 0.5);
    EXPECT_NEAR(StepsUntil([this] { return !skill->IsInUse(); }), row.Time * StepsPerSecond, 1);
    EXPECT_EQ(Me().MoveSpeed(), 6);
    Kick();
    // The second kick falls within the cooldown and starts nothing. The next rally clears it, and
    // the count goes to 2.
    EXPECT_EQ(Me().triggerSkillCount(), 1);

    NextRally(MyWin());
    Kick();
    EXPECT_EQ(Me().triggerSkillCount(), 2);
    Session().EndRound(MyWin());
    EXPECT_EQ(Me().MoveSpeed(), 6);
    EXPECT_EQ(skill->Property.TimePer, 1);

    row.Prob = 0;
    StartRound();
    StepsUntil(IsRallyOn);
    Kick();
    EXPECT_EQ(Me().triggerSkillCount(), 2);
}

TEST_P(NetSkillTest, TwoSkillsSaveStamina) {
    for (const auto& [kind, cost] : {std::pair{100, 0.0}, {200, 5.4}}) {
        Equip(kind);
        Kick();
        Me().SetPowerValue(50);
        // With kind 200 a cost of 10 comes to 5.4, so 50 falls to 44.6. Once the skill is left the
        // full 10 is paid, down to 34.6.
        Me().PowerBehaviour(PowerCost, 10);
        EXPECT_NEAR(Me().GetPowerFloatValue(), 50 - cost, 1e-3) << kind;
        Me().SkillState.ExitAllSkillState();
        Me().PowerBehaviour(PowerCost, 10);
        EXPECT_NEAR(Me().GetPowerFloatValue(), 40 - cost, 1e-3) << kind;
        Session().Leave();
    }
}

TEST_P(NetSkillTest, TheBallStopHoldsTheRivalsLowBallAndNotTheOwnKick) {
    Equip(400);
    Kick();
    Steps(2);
    EXPECT_TRUE(skill->IsInUse());
    RivalReturns();
    StepsUntil([this] { return !skill->IsInUse(); });
    const Fix64Vector2 held = Ball().BallPosition();
    EXPECT_GT(Distance(held), 0);
    EXPECT_LE(held.Y.ToFloat(), 1.1f);
    Steps(2 * StepsPerSecond);
    EXPECT_EQ(Ball().BallPosition(), held);
}

TEST_P(NetSkillTest, TheSlowBallSlowsTheRivalsBallOverTheOwnHalfWhileItLasts) {
    Equip(500);
    Kick();
    RivalReturns();
    const FixedPoint speed = Ball().ballspeed();
    // In the step of the crossing the speed is still whole, and the factor of 0.71 shows only
    // after it. Leaving the skill must give back exactly the earlier speed.
    StepsUntil([] { return Distance(Ball().BallPosition()) > 0; });
    EXPECT_EQ(Ball().ballspeed(), speed);
    Steps(3);
    EXPECT_NEAR(Ball().ballspeed().ToFloat(), speed.ToFloat() * 0.71, 1e-4);
    Me().SkillState.ExitSkillState(500);
    EXPECT_EQ(Ball().ballspeed(), speed);
}

TEST_P(NetSkillTest, AStrikeCarriesItsSkillsToTheBall) {
    Equip(900);
    Kick();
    RivalReturns();
    EXPECT_FALSE(Rival().PlayerStateBase.GetCurMeetMove());
}

// Only the lightning and the clone have a state on the networked ball.
TEST_P(NetSkillTest, OfTheBallSkillsOnlySomeChangeTheBall) {
    for (const auto& [kind, hasState] : {std::pair(EBallSkill::LightningBall, true),
                                         {EBallSkill::ComeNetBall, false},
                                         {EBallSkill::QuickBall, false}}) {
        Equip(static_cast<int>(kind));
        Kick();
        EXPECT_EQ(Ball().BallSkill.GetCurSkillState(kind), hasState) << static_cast<int>(kind);
        Session().Leave();
    }
}

TEST_P(NetSkillTest, ASeatMayNameAnyKindAndLevel) {
    MatchSeat seat = PlainSeat(10000);
    seat.skills = {1200, 1200, 600, -7, 300};
    seat.skillsLevel = {99, 1, 1, 1, -1};
    TakeTheField(seat);
    // Five entries come to two skills, as a kind that is repeated or unknown adds none. The level
    // of 99 is brought down to 5.
    EXPECT_EQ(Me().GetNode().GetComponents<KestoSkillBase>().size(), 2u);
    EXPECT_EQ(Me().SkillState.GetSkillBase(1200)->curLevleData->level, 5);
    Kick();
    EXPECT_EQ(Me().triggerSkillCount(), 1);
}

TEST_P(NetSkillTest, ConditionsReadTheStrikesAndTheStamina) {
    using enum ESkillTriggerID;
    TakeTheField();
    Steps(1);
    // Each letter is a stroke: kick, header, smash, or a kick after walking.
    const std::tuple<ESkillTriggerID, int, std::string_view, std::string_view> cases[] = {
        {skill_1000, 100, "sssks", "..x.."}, {skill_2000, 100, "kh", "xx"},
        {skill_3000, 100, "khs", ".x."},     {skill_3000, 40, "khs", "xx."},
        {skill_3000, 10, "k", "."},          {skill_4000, 100, "khs", "..."},
        {skill_5000, 10, "khs", "xx."},      {skill_5000, 100, "kh", ".x"},
        {skill_7000, 100, "kkwkk", ".x..x"}, {skill_8000, 100, "kkkkkskkk", "..x.....x"},
        {skill_9000, 4, "k", "x"},           {skill_9000, 5, "k", "."},
    };
    // The condition is asked after each stroke, and 'x' marks where it is met. For skill_8000 the
    // third kick meets it, the smash starts the count anew, and so the next mark is on the ninth
    // stroke, not on the seventh, which is the sixth kick.
    for (const auto& [condition, stamina, strokes, expected] : cases) {
        SkillTriggerData counts;
        Me().SetPowerValue(stamina);
        std::string met;
        for (const char letter : strokes) {
            const Stroke stroke = letter == 's'   ? Stroke::SmashAttack
                                  : letter == 'h' ? Stroke::HeadAttack
                                                  : Stroke::FootAttack;
            Me().logic.curAttackState = stroke;
            counts.CountStrike(stroke, letter == 'w');
            met += counts.IsMet(condition, Me()) ? 'x' : '.';
        }
        EXPECT_EQ(met, expected) << static_cast<int>(condition);
    }
}

}  // namespace
}  // namespace Kestova
