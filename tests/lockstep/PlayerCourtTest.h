#pragma once

#include "lockstep/LockstepTest.h"

/// Runs each test from both chairs. The player under test is the own one, and positions are given as it sees them.
class PlayerCourtTest : public LockstepTest, public testing::WithParamInterface<Kestova::EPlayerChair> {
protected:
    using Stroke = Kestova::EAttackBallType;

    static constexpr Keys AttackKey{0, static_cast<uint8_t>(Stroke::FootAttack)};
    static constexpr Keys UltimateKey{0, static_cast<uint8_t>(Stroke::UltimateSkill)};

    static Kestova::KestoPlayer& Me() { return Player(GetParam()); }
    static Kestova::KestoPlayer& Rival() { return Player(Opposite(GetParam())); }
    static Keys Forwards() { return {static_cast<uint8_t>(GetParam() == Chair::Left ? 2 : 1), 0}; }
    static Keys Backwards() { return {static_cast<uint8_t>(3 - Forwards().KeyStatus), 0}; }
    static WinType MyWin() { return GetParam() == Chair::Left ? WinType::WinChair0 : WinType::WinChari1; }

    /// On the own half for a positive distance from the net.
    static Fix64Vector2 At(float distance, float height) {
        return {Me().Side() * FixedPoint(distance), FixedPoint(height)};
    }
    static float Distance(Fix64Vector2 point) { return (point.X * Me().Side()).ToFloat(); }

    /// A unit takes ten steps, and a second of walking costs 10 of the stamina, of which standing regains 4.
    static Kestova::MatchSeat PlainSeat(int role) {
        return {.roleid = role, .roleData = {.MoveSpeed = 6, .PowerConsume = 10, .PowerRecover = 4}};
    }

    void TakeTheField(const Kestova::MatchSeat& own = PlainSeat(10000)) {
        Kestova::MatchSeats seats{PlainSeat(10000), PlainSeat(10000)};
        seats.at(static_cast<size_t>(GetParam())) = own;
        Begin(GetParam(), seats);
        StepFrames(2);
        Match().ServeBallPlayer = Me();
    }

    /// The rally counts as served, and the ball stays there.
    static void HangBall(Fix64Vector2 where = {0, 9}) {
        Match().IsServeBall = true;
        Ball().StopFlight();
        Ball().SetPos(where);
    }

    static void Hold(Keys keys, int steps) {
        OneFrame frame;
        frame.UserFrames.at(static_cast<size_t>(GetParam())) = keys;
        Steps(steps, frame);
    }

    /// Up to the step in which the key is let go.
    static void Press(Keys key) {
        Hold(key, 1);
        Steps(1);
    }

    static void FillCharge() { Me().condition.dougCount = Me().RoleConfig->role.dougCount; }
    static int Task(int id) { return Kestova::UserData::Instance().GetUserTaskData(id); }
};

#define FROM_BOTH_CHAIRS(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Chairs, Suite,                                                              \
                             testing::Values(Kestova::EPlayerChair::Left, Kestova::EPlayerChair::Right), \
                             [](const auto& test) { return NameOf(test.param); })
