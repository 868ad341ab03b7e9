/*
 * Works out where a stroke sends the ball and leaves the result in the struct's own fields.
 * CalculateData branches on the stroke: foot and head strokes become parabolas and smashes
 * straight lines, while other types get no aim here. Unless the stroke is misplayed, a landing
 * point is drawn on the far half, and a stepwise search looks for a flight over the net at x 0.
 */
#include "localmatch/player/AttackBallData.h"

#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/ball/RigidbodyExtension.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

namespace EXName {
namespace {

using Kestova::GameConfigMgr;

constexpr float SearchStep = 0.2f;
/// A ball on the net's own line never clears it, so the search for a lob has to give up somewhere.
constexpr float HighestApex = 12;
/// A smash that ends this far from the net is taken even if it does not clear it.
constexpr float DeepSmash = 7.5f;

Vector3 BallPosition() {
    return Kestova::GameMgr::Instance().EXGameData->KestovaCode()->BallPosition();
}

}  // namespace

float AttackBallData::Hight() {
    return GameConfigMgr::GameMainConfig().netHight;
}

void AttackBallData::CalculateData(KestoPlayer& striker) {
    player = striker;
    // AimMisKick clears this again, because it sets an apex and not a force.
    isForceMode = true;
    if (AttackBallType == EAttackBallType::FootAttack || AttackBallType == EAttackBallType::HeadAttack) AimKick();
    if (AttackBallType == EAttackBallType::SmashAttack) AimSmash();
}

void AttackBallData::AimKick() {
    if (Util::RandomBool(player->RoleProperty().KickErrorPro) || ColliderType == EColliderType::bad) {
        AimMisKick();
    } else {
        GetAttackForce();
    }
    attackSpeed = player->RoleProperty().KickSpeed;
    PathType = EPathType::parabola;
}

// High and short. The right chair's is left to drop at the foot of the net.
void AttackBallData::AimMisKick() {
    isForceMode = false;
    hight = Random::Range(4.0f, 7.0f);
    const float reach = Random::Range(1.5f, 3.0f);
    if (player->ChairType != EPlayerChair::Left) return;
    FallPlanePoint = {BallPosition().x + reach, 0, 0};
    // A landing too near the net is pushed further over: from x -2 a reach of 1.8 gives -0.2, and
    // adding 1 makes it 0.8.
    if (std::abs(FallPlanePoint.x) < 1 && !isError) FallPlanePoint.x += Random::Range(0.5f, 1.5f);
}

void AttackBallData::AimSmash() {
    if (Util::RandomBool(player->RoleProperty().SmashErrorPro)) {
        FallPlanePoint = Vector3(0);
    } else {
        GetSmashPoint();
    }
    attackSpeed = player->RoleProperty().SmashSpeed;
    PathType = EPathType::line;
}

float AttackBallData::GetAttackBallRandomFallPoint() const {
    return KestovaBehaviour::DrawLandingDistance() * -player->Side();
}

void AttackBallData::GetAttackForce() {
    FallPlanePoint = {GetAttackBallRandomFallPoint(), 0, 0};
    // Each try overwrites attackForce, so the last one stands even when the search gives up.
    float apex = Hight() + SearchStep;
    while (!GetAttackForce(apex) && apex < HighestApex) apex += SearchStep;
}

bool AttackBallData::GetAttackForce(float apex) {
    const Vector3 ball = BallPosition();
    const Vector2 launch = RigidbodyExtension::CalculateAddedSpeed(ball, FallPlanePoint, apex);
    // Side is negative on the left, so the minus sends the ball towards the other half from either
    // chair.
    attackForce = {launch.x * -player->Side(), launch.y, 0};
    const Vector3 vertex = RigidbodyExtension::CalculateVertex(ball, attackForce, 1);
    const float a = RigidbodyExtension::CalculateParabolaA(vertex, ball);
    return RigidbodyExtension::CalculatePointHight(attackForce, vertex, a, 0) > Hight();
}

void AttackBallData::GetSmashPoint() {
    const float halfLength = GameConfigMgr::GameData->CommonNumData.areaLength();
    // Subtracting Side's share moves the point away from the net: the left chair tries 5, then
    // 5.2, then 5.4.
    float x = GetSmashBallRandomFallPoint();
    while (!GetSmashPoint(x) && std::abs(x) <= halfLength) x -= SearchStep * player->Side();
    FallPlanePoint = {x, 0, 0};
}

bool AttackBallData::GetSmashPoint(float x) const {
    const Vector3 ball = BallPosition();
    // From a ball no higher than the net no falling line can clear it, so searching would only
    // drive the point outwards.
    if (Hight() >= ball.y || std::abs(x) > DeepSmash) return true;
    return RigidbodyExtension::SmashLineY(ball, {x, 0, 0}, 0) > Hight();
}

}  // namespace EXName
