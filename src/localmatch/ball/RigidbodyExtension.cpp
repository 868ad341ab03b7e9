/*
 * Works out the ball's flight by formula and turns it into lists of points. For a lob,
 * CalculateAddedSpeed gives the launch velocity, CalculateVertex and CalculateParabolaA describe
 * the curve, and CalculateMovements walks along it in x down to the landing height. Smashes are
 * straight lines, mostly stepped through in x by SampleLine. The remaining functions step a throw
 * through time with drag, or solve for its times. Nothing is kept between calls, though
 * CalculateMovements reads its speed curve from the configuration.
 */
#include "localmatch/ball/RigidbodyExtension.h"

#include "data/GameConfigMgr.h"

namespace EXName::RigidbodyExtension {
namespace {

/// How far the apex is lifted over a ball that is above it already.
constexpr float LeastRise = 0.1f;
/// The share of a lob after which only its landing point is left to add.
constexpr float LastSampledShare = 0.99f;
/// These two keep a bad speed curve, or a lob that never lands, from being sampled for ever.
constexpr float LeastLobStep = 0.01f;
constexpr int MostLobSamples = 4000;

constexpr float LineStep = 10 * Time::FixedDelta;
constexpr float MostLineSamples = 150;
constexpr float HighestLinePoint = 99;
constexpr float SamePointDistance = 1e-5f;
constexpr float RestingHeight = 0.5f;

float Slope(Vector3 from, Vector3 to) {
    return (to.y - from.y) / (to.x - from.x);
}

float FallSeconds(float height) {
    return std::sqrt(2 * height / std::abs(Gravity.y));
}

/// The points of the line through `from` and `through`, until `endX` is reached or passed.
std::vector<Vector3> SampleLine(Vector3 from, Vector3 through, float endX) {
    // A distance of 2.5 steps gives three points, the third half a step past `endX`. When `endX`
    // is the start's own x the count is 0 and no point is made, so a vertical smash never uses its
    // infinite slope.
    const float count = Clamp(std::abs(endX - from.x) / LineStep, 0, MostLineSamples);
    const float step = endX < from.x ? -LineStep : LineStep;
    std::vector<Vector3> points;
    for (int index = 1; static_cast<float>(index) < count + 1; ++index) {
        const float x = from.x + step * static_cast<float>(index);
        points.emplace_back(x, Clamp(SmashLineY(from, through, x), 0, HighestLinePoint), 0);
    }
    return points;
}

void ReportEmptyLob(float end, float distance) {
    Log::Error(fmt::format("endX:{}Abs:{}", end, std::abs(distance)));
}

}  // namespace

float GetPathUpTime(Vector3, Vector3 v, float mass) {
    return std::abs(v.y / (Gravity.y * mass));
}

Vector3 CalculateVertex(Vector3 selfpos, Vector3 v, float mass) {
    const float seconds = GetPathUpTime(selfpos, v, mass);
    return {selfpos.x + seconds * v.x, selfpos.y + std::abs(seconds * seconds * Gravity.y * 0.5f * mass), 0};
}

float CalculateParabolaA(Vector3 Vertex, Vector3 self) {
    const float run = self.x - Vertex.x;
    // The sign comes from the side of the apex on which `self` lies, so it has to be the launch
    // side, as it is in CalculateMovements. A launch from (-4, 2) with its apex at (0, 6) gives (2
    // - 6) * -1 / 16 = 0.25.
    return (self.y - Vertex.y) * (run < 0 ? -1.0f : 1.0f) / (run * run);
}

float CalculatePointHight(Vector3 v, Vector3 Vertex, float a, float x) {
    const float run = x - Vertex.x;
    // The direction of flight undoes the coefficient's sign, so the curve opens downwards both
    // ways. With an apex at (0, 6), 0.25 and a rightward flight, x = 2 lies at 6 - 0.25 * 4 = 5.
    return Vertex.y + (v.x > 0 ? -a : a) * run * run;
}

std::array<float, 2> CalculatePointWight(Vector3 Vertex, float a, float y) {
    const float reach = Vertex.y <= y ? 0 : std::sqrt(std::abs((y - Vertex.y) / a));
    return {Vertex.x - reach, Vertex.x + reach};
}

Vector2 CalculateAddedSpeed(Vector3 selfpos, Vector3 endPos, float hight) {
    const float apex = selfpos.y < hight ? hight : selfpos.y + LeastRise;
    const float rising = FallSeconds(apex - selfpos.y);
    // The distance is spread over the rise and the fall: from the ground, 10 away and with an apex
    // of 4.905, each takes 1 second and the result is (5, 9.81). The fall is counted down to y =
    // 0, whatever the height of `endPos`.
    return {std::abs(endPos.x - selfpos.x) / (rising + FallSeconds(apex)), std::abs(Gravity.y) * rising};
}

std::vector<Vector3> CalculateMovements(Vector3 position, Vector3 addedSpeed, float adX, float distancePlaneCount) {
    const Vector3 apex = CalculateVertex(position, addedSpeed, 1);
    const float a = CalculateParabolaA(apex, position);
    // A launch straight up passes this test, as its coefficient is infinite. Its end is then its
    // own x, so the loop is skipped and the landing point is the whole result.
    if (std::isnan(a)) return {};

    const bool isRightward = addedSpeed.x > 0;
    const float end = CalculatePointWight(apex, a, distancePlaneCount)[isRightward ? 1 : 0];
    const float span = std::abs(end - position.x);
    if (span == 0) ReportEmptyLob(end, span);

    const Curve& speedCurve = Kestova::GameConfigMgr::GameMainConfig().BallSpeedCurve;
    std::vector<Vector3> points;
    float x = position.x;
    for (int sample = 0; x != end && sample < MostLobSamples; ++sample) {
        // Measured before the step, so a sample at 0.99 or more still moves on once before the
        // loop ends. Points at or below the landing height are dropped, and the exact landing
        // point is added last.
        const float share = std::abs(x - position.x) / span;
        const float step = std::max(speedCurve.Evaluate(share) * adX, LeastLobStep);
        x += isRightward ? step : -step;
        const float y = CalculatePointHight(addedSpeed, apex, a, x);
        if (y > distancePlaneCount) points.emplace_back(x, y, 0);
        if (share >= LastSampledShare) break;
    }
    if (points.empty()) ReportEmptyLob(end, end - x);
    points.emplace_back(end, distancePlaneCount, 0);
    return points;
}

std::vector<Vector3> SmashAttack(Vector3 StartPoint, Vector3 EndPoint) {
    if (glm::distance(StartPoint, EndPoint) < SamePointDistance) return {StartPoint};
    std::vector<Vector3> points = SampleLine(StartPoint, EndPoint, EndPoint.x);
    points.push_back(EndPoint);
    return points;
}

float SmashLineY(Vector3 StartPoint, Vector3 EndPoint, float x) {
    return StartPoint.y + Slope(StartPoint, EndPoint) * (x - StartPoint.x);
}

float SmashLineX(Vector3 StartPoint, Vector3 EndPoint, float y) {
    return StartPoint.x + (y - StartPoint.y) / Slope(StartPoint, EndPoint);
}

std::vector<Vector3> SmashAttackLerp(Vector3 StartPoint, Vector3 EndPoint) {
    const float length = glm::distance(StartPoint, EndPoint);
    // A length of 3.5 steps gives points at 1 and 2 steps and then the end. Below two steps there
    // is only the end, so a length of 0 is never divided by.
    const int count = static_cast<int>(length / LineStep);
    std::vector<Vector3> points;
    for (int index = 1; index < count; ++index) {
        points.push_back(Lerp(StartPoint, EndPoint, LineStep * static_cast<float>(index) / length));
    }
    points.push_back(EndPoint);
    return points;
}

float FallToPlane(Vector2 Point, Vector2 CenterPoint) {
    return SmashLineX({Point, 0}, {CenterPoint, 0}, 0);
}

std::vector<Vector3> SmashAttackPoint(Vector3 Point, Vector3 CenterPoint) {
    if (glm::distance(Point, CenterPoint) < SamePointDistance) return {Point};
    return SampleLine(Point, CenterPoint, FallToPlane(Point, CenterPoint));
}

float GetPathDownTime(Vector3 selfpos, Vector3 v, float mass) {
    return FallSeconds(std::abs(CalculateVertex(selfpos, v, mass).y / mass));
}

int GetFallPlaneFrame(Vector3 selfpos, Vector3 v, float mass) {
    return static_cast<int>((GetPathUpTime(selfpos, v, mass) + GetPathDownTime(selfpos, v, mass)) / Time::FixedDelta);
}

std::array<Vector3, 2> CalculateNewPos(Vector3 x, Vector3 v, Vector3 a, float drag, float deltaTimeCount, float mass) {
    constexpr float step = Time::FixedDelta;
    for (int done = 0; static_cast<float>(done) < deltaTimeCount; ++done) {
        // Drag acts on the velocity after it has been accelerated, and the floor of 0 keeps a
        // strong drag from reversing the motion.
        v = (v + a * step * mass) * std::max(1 - step * drag, 0.0f);
        x += v * step + 0.5f * a * step * step;
    }
    x.y = std::max(x.y, 0.0f);
    return {x, v};
}

std::vector<Vector3> CalculateMovement(Vector3 position, Vector3 velocity, Vector3 acc, Vector3 addedSpeed, Vector3,
                                       float mass, float drag) {
    // The count comes from the flight of `addedSpeed` without drag. The walk stops after that many
    // steps wherever it has got to, and the resting point takes its x and z from there.
    const int steps = GetFallPlaneFrame(position, addedSpeed, mass);
    velocity += addedSpeed + addedSpeed * Time::FixedDelta * mass;
    std::vector<Vector3> points;
    for (int step = 0; step < steps; ++step) {
        const std::array<Vector3, 2> next = CalculateNewPos(position, velocity, acc, drag, 1, mass);
        position = next[0];
        velocity = next[1];
        points.push_back(position);
    }
    points.emplace_back(position.x, RestingHeight, position.z);
    return points;
}

std::vector<Vector3> CalculateMovement(const Node& that, float mass, float drag, int, float, Vector3 addedSpeed,
                                       Vector3 addedForce) {
    return CalculateMovement(that.Position(), Vector3(0), Gravity, addedSpeed, addedForce, mass, drag);
}

Vector3 CalculateVDrag(Vector3 v, float drag, float deltaTimeCount) {
    for (int done = 0; static_cast<float>(done) < deltaTimeCount; ++done) {
        v = (v + Gravity * Time::FixedDelta) * (1 - Time::FixedDelta * drag);
    }
    return v;
}

std::array<Vector3, 2> CalculateTime(const Node& that, float mass, Vector3 targetPos, Vector3 addedSpeed,
                                     Vector3 addedForce) {
    const Vector3 v = addedSpeed + addedForce / mass * Time::FixedDelta;
    const Vector3 offset = that.Position() - targetPos;
    // On the vertical axis the two results are the roots of offset + v * t + g * t * t / 2 = 0.
    // Gravity is negative, so `first` is the earlier: a level target and a v of 9.81 give 0 and 2
    // seconds.
    const Vector3 root = Sqrt(PointMul(v, v) - 2.0f * PointMul(Gravity, offset));
    Vector3 first = PointDiv(-v + root, Gravity);
    Vector3 second = PointDiv(-v - root, Gravity);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isnan(first[axis])) first[axis] = second[axis] = offset[axis] / v[axis];
        // An axis without speed or distance gives 0 / 0, which is turned into a time of 0.
        if (std::isnan(first[axis]) && offset[axis] == 0) first[axis] = second[axis] = 0;
    }
    return {first, second};
}

}  // namespace EXName::RigidbodyExtension
