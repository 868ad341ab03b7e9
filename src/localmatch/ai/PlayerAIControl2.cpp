/*
 * Plans on every strike and acts on every fixed step. A strike event picks a stroke and, where one
 * can be worked out, a place to stand and a point to meet the ball; the steps then walk there and
 * swing once both body and ball are near enough. MovePoint, AttackPoint and AttackType carry the
 * plan between the two, so it holds until a later strike replaces it.
 */
#include "localmatch/ai/PlayerAIControl2.h"

#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"

namespace EXName {
namespace {

constexpr int SmashChance = 30;
constexpr int HeaderChance = 30;
/// How near its place it must be to swing, and how near the ball must be to where it is to be met.
constexpr float SwingPlaceTolerance = 1;
constexpr float SwingBallTolerance = 0.5f;

}  // namespace

void PlayerAIControl2::OnCreate() {
    Kestova::GameMgr::Instance().EXOnPlayerAttackBall.Add(this, &PlayerAIControl2::OnPlayerAttackBall);
}

void PlayerAIControl2::OnFixedStep() {
    if (!IsMeetUpdate()) return;
    if (IsMovePoint()) {
        Stand();
    } else {
        WalkTowards(MovePoint);
    }

    if (IsMyServeBall()) {
        ServeWhenDue();
    } else if (AttackType != EAttackBallType::None && BallIsCurArea() && IsMoveAttackPoint() && IsMeetAttackPoint()) {
        Player().OnAttack(NameOf(AttackType));
    }
}

void PlayerAIControl2::OnPlayerAttackBall(const Ref<KestoPlayer>& obj) {
    AttackType = GetAttackType(IsMy(obj));
}

EAttackBallType PlayerAIControl2::GetAttackType(bool isSelf) {
    // When the roll succeeds but no smash point can be drawn, the choice falls through to a header
    // or a kick.
    if (Util::RandomBool(SmashChance) && SmashAttack()) return EAttackBallType::SmashAttack;
    const auto stroke = Util::RandomBool(HeaderChance) ? EAttackBallType::HeadAttack : EAttackBallType::FootAttack;
    HeadAndFootAttack(isSelf, stroke);
    return stroke;
}

bool PlayerAIControl2::SmashAttack() {
    const std::optional<Vector2> point = DrawSmashPoint();
    if (!point) return false;
    AttackPoint = *point;
    MovePoint.x = point->x + GetBodyOffse() + GetSmashAttackOffse();
    return true;
}

void PlayerAIControl2::HeadAndFootAttack(bool isSelf, EAttackBallType stroke) {
    // True when this player's own ball comes down on its own half, or another's ball does not come
    // down here. The previous places then stay in force, although the new stroke is still
    // returned.
    const bool fallsShort = isSelf == PathANet();
    if (fallsShort) return;
    AIBallData& table = AIBallData::Instance();
    AIAttackBase& entry = (isSelf ? table.AILeftAttackDic : table.AIRightAttackDic)[stroke];
    // The place to stand is derived anew and written back into the shared table, not just into
    // this player.
    entry.MovePoint = {entry.AttackPoint.X + FixedPoint(GetBodyOffse()), FixedPoint(KestoPlayer::StandingHeight)};
    MovePoint = entry.MovePoint.ToVector2();
    AttackPoint = entry.AttackPoint.ToVector2();
}

bool PlayerAIControl2::PathANet() const {
    return IsOnOwnHalf(Player().KestoBehaviour()->GetPathFallPlanePoint());
}

bool PlayerAIControl2::IsMovePoint() const {
    return StandsAt(MovePoint, PlaceTolerance);
}

bool PlayerAIControl2::IsMoveAttackPoint() const {
    return StandsAt(MovePoint, SwingPlaceTolerance);
}

bool PlayerAIControl2::IsMeetAttackPoint() const {
    return BallDistanceTo(AttackPoint) < SwingBallTolerance;
}

}  // namespace EXName
