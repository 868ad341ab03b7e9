#pragma once

#include <array>

#include "engine/Engine.h"

/// The formulas of the local ball's flight, with the net at x = 0 and the ground at y = 0.
///
/// A lob is given by its apex and a coefficient whose sign is the direction of flight. `mass` scales gravity.
namespace EXName::RigidbodyExtension {

inline constexpr Vector3 Gravity{0, -9.81f, 0};

// Lobs.

float GetPathUpTime(Vector3 selfpos, Vector3 v, float mass);
Vector3 CalculateVertex(Vector3 selfpos, Vector3 v, float mass);
/// `self` is any other point of the lob. Not finite when it lies straight below the apex.
float CalculateParabolaA(Vector3 Vertex, Vector3 self);
float CalculatePointHight(Vector3 v, Vector3 Vertex, float a, float x);
/// Where the lob passes the height `y`, the left one first. From the apex up, both are the apex's x.
std::array<float, 2> CalculatePointWight(Vector3 Vertex, float a, float y);
/// The velocity, as if towards +x, of a lob through the apex `hight` to the ground at the x of `endPos`.
Vector2 CalculateAddedSpeed(Vector3 selfpos, Vector3 endPos, float hight);
/// The points of a lob after its start, down to the height `distancePlaneCount`. They are `adX` apart, times the tuning
/// asset's speed curve. Empty for a level launch, which has no apex.
std::vector<Vector3> CalculateMovements(Vector3 position, Vector3 addedSpeed, float adX, float distancePlaneCount);

// Smashes.

/// The points of a line after its start. The last but one may lie a step beyond the end.
std::vector<Vector3> SmashAttack(Vector3 StartPoint, Vector3 EndPoint);
float SmashLineY(Vector3 StartPoint, Vector3 EndPoint, float x);
float SmashLineX(Vector3 StartPoint, Vector3 EndPoint, float y);
/// Points that are evenly spaced along the line itself, and not in x.
std::vector<Vector3> SmashAttackLerp(Vector3 StartPoint, Vector3 EndPoint);
/// The x at which the line through both points meets the ground, and the points up to there.
float FallToPlane(Vector2 Point, Vector2 CenterPoint);
std::vector<Vector3> SmashAttackPoint(Vector3 Point, Vector3 CenterPoint);

// Times of flight, and flight with drag, in fixed steps.

/// From the apex to the ground.
float GetPathDownTime(Vector3 selfpos, Vector3 v, float mass);
int GetFallPlaneFrame(Vector3 selfpos, Vector3 v, float mass);
/// The position and the velocity after `deltaTimeCount` steps.
std::array<Vector3, 2> CalculateNewPos(Vector3 x, Vector3 v, Vector3 a, float drag, float deltaTimeCount, float mass);
/// One point per step of the flight, and one where it comes to rest.
std::vector<Vector3> CalculateMovement(Vector3 position, Vector3 velocity, Vector3 acc, Vector3 addedSpeed,
                                       Vector3 addedForce, float mass, float drag);
std::vector<Vector3> CalculateMovement(const Node& that, float mass, float drag, int stepCount, float timeBeteenStep,
                                       Vector3 addedSpeed, Vector3 addedForce);
Vector3 CalculateVDrag(Vector3 v, float drag, float deltaTimeCount);
/// For each axis, the two times at which a thrown node is level with `targetPos`.
std::array<Vector3, 2> CalculateTime(const Node& that, float mass, Vector3 targetPos, Vector3 addedSpeed,
                                     Vector3 addedForce);

// Axis by axis.

inline Vector3 PointMul(Vector3 v1, Vector3 v2) {
    return v1 * v2;
}
inline Vector3 PointDiv(Vector3 v1, Vector3 v2) {
    return v1 / v2;
}
inline Vector3 Sqrt(Vector3 v) {
    return {std::sqrt(v.x), std::sqrt(v.y), std::sqrt(v.z)};
}

}  // namespace EXName::RigidbodyExtension
