/*
 * Checks the arithmetic of ball flights, the angular hit zone and the camera's shake, stretch and
 * close-up. The flight tests feed a start, a launch speed and a target to free functions and
 * compare the sampled points and times with the parabola. The camera tests act on the one shared
 * camera, so they note its size and position first and expect exactly these back.
 */
#include "data/GameConfigMgr.h"
#include "game/GameMgr.h"
#include "game/view/CameraControl.h"
#include "localmatch/ball/RigidbodyExtension.h"
#include "localmatch/court/AreaDetectionTool.h"
#include "support/GameTest.h"

namespace {

using namespace EXName::RigidbodyExtension;
using FlightTest = GameTest;

TEST_F(FlightTest, ALobPeaksAtItsApexAndLandsWhereItWasAimed) {
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 from{-5 * side, 2, 0};
        const Vector2 launch = CalculateAddedSpeed(from, {5 * side, 0, 0}, 6);
        // The launch's x is positive for both directions, so the caller multiplies it by side to
        // aim the flight to the left.
        ASSERT_GT(launch.x, 0);
        const std::vector<Vector3> path = CalculateMovements(from, {launch.x * side, launch.y, 0}, 0.2f, 0);

        float apex = 0, x = from.x;
        for (const Vector3& point : path) {
            // Each sample must lie strictly further along than the last, so a repeated point fails
            // too.
            EXPECT_GT(point.x * side, x * side);
            x = point.x;
            apex = std::max(apex, point.y);
        }
        EXPECT_NEAR(apex, 6, 0.01);
        EXPECT_NEAR(x, 5 * side, 0.001);
    }
}

TEST_F(FlightTest, OddLobsStillEnd) {
    const Vector3 from{1, 2, 0};
    // Without upward speed there is no path at all. With upward but no sideways speed, the path is
    // a single point straight below the start, at the ground height of 0.3.
    EXPECT_THAT(CalculateMovements(from, {3, 0, 0}, 0.2f, 0.3f), testing::IsEmpty());
    EXPECT_THAT(CalculateMovements(from, {0, 4, 0}, 0.2f, 0.3f), testing::ElementsAre(Vector3(1, 0.3f, 0)));

    // Even a curve that drops from 1 to -1 must give a path that ends at the ground height.
    Kestova::GameConfigMgr::GameMainConfig().BallSpeedCurve = {{{0, 1}, {0.5f, -1}}};
    EXPECT_FLOAT_EQ(CalculateMovements(from, {3, 4, 0}, 0.2f, 0.3f).back().y, 0.3f);
}

TEST_F(FlightTest, ASmashIsSampledEvenlyAndWithinBounds) {
    const std::vector<Vector3> path = SmashAttack({3, 4, 0}, {-2.9f, 0.3f, 0});
    // From 3 to -2.9 is 5.9 units, which takes 30 steps of 0.2. The first sample is at 2.8, the
    // thirtieth at -3 has just passed the target, and one more point makes 31.
    ASSERT_EQ(path.size(), 31u);
    EXPECT_NEAR(path[0].x, 2.8, 1e-4);
    EXPECT_NEAR(path[29].x, -3, 1e-4);
    // A target 100 units away would need 500 such steps, but the path stops at 151 points. With no
    // sideways distance, only the target is returned.
    EXPECT_EQ(SmashAttack({0, 4, 0}, {100, 0, 0}).size(), 151u);
    EXPECT_THAT(SmashAttack({1, 4, 0}, {1, 0, 0}), testing::ElementsAre(Vector3(1, 0, 0)));
}

TEST_F(FlightTest, TheTimedAndTheSteppedFlightAgreeWithTheParabola) {
    const Ref<Node> ball = Node::Create("Ball");
    const Vector3 from{-5, 2, 0}, target{5, 0, 0};
    ball->SetPosition(from);
    const Vector3 launch{CalculateAddedSpeed(from, target, 6), 0};
    // Sideways speed is constant without drag, so distance over speed gives the flight time that
    // the other calculations must match.
    const float seconds = (target.x - from.x) / launch.x;

    EXPECT_NEAR(GetPathUpTime(from, launch, 1) + GetPathDownTime(from, launch, 1), seconds, 1e-4);
    EXPECT_NEAR(CalculateTime(*ball, 1, target, launch, {})[1].y, seconds, 1e-4);
    const std::vector<Vector3> free = CalculateMovement(*ball, 1, 0, 0, 0, launch, {});
    EXPECT_EQ(std::ssize(free), GetFallPlaneFrame(from, launch, 1) + 1);
    // The stepped flight ends on a whole step, so it may miss the exact landing point by a little.
    EXPECT_NEAR(free.back().x, target.x, 0.25);
    EXPECT_LT(CalculateMovement(*ball, 1, 0.5f, 0, 0, launch, {}).back().x, free.back().x - 1);
    // After 50 steps without drag the speed has changed by one second of gravity, so a step is
    // 0.02 seconds.
    EXPECT_NEAR(CalculateVDrag(launch, 0, 50).y, launch.y + Gravity.y, 1e-3);

    EXPECT_EQ(SmashAttackLerp({0, 3, 0}, {4.05f, 0, 0}).size(), 25u);
    // The line from (0, 4) through (-1, 3) falls one unit per unit of x and meets the floor at -4.
    EXPECT_NEAR(SmashAttackPoint({0, 4, 0}, {-1, 3, 0}).back().x, -4, 0.21);
}

TEST_F(FlightTest, AMirroredHitZoneIsTheReflectionOfThePlainOne) {
    // Angles are in degrees from straight up towards positive x, as the sine and cosine below
    // show. The zone from 300 to 60 holds 330 but not 20.
    const struct {
        float minAngle, maxAngle, angle;
        bool isInside;
    } cases[] = {
        {90, 180, 135, true}, {90, 180, 225, false}, {270, 360, 300, true}, {270, 360, 60, false},
        {300, 60, 330, true}, {300, 60, 20, false},  {0, 360, 200, true},
    };
    for (const auto& test : cases) {
        for (const bool isMirror : {false, true}) {
            const auto zone = Node::Create("Zone")->AddComponent<EXName::AreaDetectionTool>();
            zone->minAngle = test.minAngle;
            zone->maxAngle = test.maxAngle;
            zone->IsMirror = isMirror;
            // Negating the angle reflects the direction in the vertical axis, so a mirrored zone
            // must give the same answer as the plain one.
            const float radians = (isMirror ? -test.angle : test.angle) * DegreesToRadians;
            const Vector3 way{std::sin(radians), std::cos(radians), 0};
            EXPECT_EQ(zone->Intersect(way * 4.0f).has_value(), test.isInside) << test.angle << " " << isMirror;
            // Distance counts as well: 4 lies in the zone's ring, while 2.9 falls short of it and
            // 6.1 lies beyond it at any angle.
            EXPECT_FALSE(zone->Intersect(way * 2.9f) || zone->Intersect(way * 6.1f));
        }
    }
}

TEST_F(FlightTest, TheCameraComesBackFromAShakeAndFromAnUnfinishedCloseUp) {
    auto& control = Kestova::CameraControl::Instance();
    const Camera& camera = *control.ModelCamera;
    const float size = camera.halfHeight;
    const Vector3 position = camera.GetNode().Position();

    control.CameraShake->SetShake(0.45f, 0.25f);
    StepSeconds(0.2);
    EXPECT_NE(camera.halfHeight, size);
    // This completes the shake's 0.25 seconds. The size must be restored exactly, or repeated
    // shakes would make it drift.
    StepSeconds(0.05);
    EXPECT_EQ(camera.halfHeight, size);

    control.ShotBehavior({-9, 0}, 3);
    StepSeconds(0.6);
    // The close-up asked for (-9, 0) but stops at (-6, 2), so its centre is held within limits.
    // The depth stays as it was.
    EXPECT_EQ(camera.GetNode().Position(), Vector3(-6, 2, position.z));
    EXPECT_EQ(camera.halfHeight, 3);

    control.ShotBehavior({3, 0}, 2);
    StepSeconds(0.2);
    // The reset comes 0.2 seconds into a close-up. It must lead back to the resting view, not to
    // the halfway one.
    control.ResetTransform();
    StepSeconds(0.6);
    EXPECT_EQ(camera.GetNode().Position(), position);
    EXPECT_EQ(camera.halfHeight, size);
}

// The jolts add up, but never so far that the screen shows past the court's art.
TEST_F(FlightTest, ALongShakeKeepsTheZoomNearWhereItBegan) {
    const Camera& camera = *Kestova::CameraControl::Instance().ModelCamera;
    const float size = camera.halfHeight;
    Kestova::GameMgr::Instance().ShakeCameraSize(10, 0.25f);
    float farthest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        StepSeconds(0.01);
        // The widest jolt may come at any moment, so the zoom is sampled at each step.
        farthest = std::max(farthest, std::abs(camera.halfHeight - size));
    }
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, 0.3f + 1e-4f);
}

TEST_F(FlightTest, AStretchHoldsItsZoomUntilTheNextShake) {
    const Kestova::GameMainConfig& tuning = Kestova::GameConfigMgr::GameMainConfig();
    const Camera& camera = *Kestova::CameraControl::Instance().ModelCamera;
    const float size = camera.halfHeight;

    Kestova::GameMgr::Instance().StartStretchAnim(0);
    StepSeconds(tuning.CameraShakeStretchTime + 1);
    // The tolerance is a tenth of the way from the old size to the stretched one, so a zoom that
    // had sprung back would fail.
    EXPECT_NEAR(camera.halfHeight, tuning.CameraShakeMaxSize, std::abs(tuning.CameraShakeMaxSize - size) / 10);
    Kestova::GameMgr::Instance().ShakeCameraSize(0.1f, 0.25f);
    StepSeconds(0.1);
    EXPECT_EQ(camera.halfHeight, size);
}

}  // namespace
