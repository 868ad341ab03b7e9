#include "localmatch/ai/PlayerAIControl2.h"

#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/ball/KestovaBehaviour.h"
#include "game/match/GameStateMgr.h"
#include "localmatch/ai/AIBallData.h"

namespace EXName {
namespace {

constexpr int SmashChance = 30;
constexpr int HeaderChance = 30;

}  // namespace

void PlayerAIControl2::OnCreate() {
    Kestova::GameMgr::Instance().EXOnPlayerAttackBall.Add(this, &PlayerAIControl2::OnPlayerAttackBall);
}

void PlayerAIControl2::OnFixedStep() {
    if (!IsMeetUpdate()) return;
    IsMovePoint() ? Stand() : WalkTowards(MovePoint);
    if (IsMyServeBall()) return ServeWhenDue();
    if (AttackType == EAttackBallType::None) return;
    if (BallIsCurArea() && IsMoveAttackPoint() && IsMeetAttackPoint()) Player().OnAttack(NameOf(AttackType));
}

void PlayerAIControl2::OnPlayerAttackBall(KestoPlayer* obj) {
    AttackType = GetAttackType(IsMy(obj));
}

EAttackBallType PlayerAIControl2::GetAttackType(bool isSelf) {
    if (Util::RandomBool(SmashChance) && SmashAttack()) return EAttackBallType::SmashAttack;
    const auto stroke = Util::RandomBool(HeaderChance) ? EAttackBallType::HeadAttack : EAttackBallType::FootAttack;
    HeadAndFootAttack(isSelf, stroke);
    return stroke;
}

bool PlayerAIControl2::SmashAttack() {
    const std::optional<Vector2> point = Player().IsAnimMeetMove() ? DrawSmashPoint() : std::nullopt;
    if (!point) return false;
    AttackPoint = *point;
    MovePoint.x = point->x + GetBodyOffse() + GetSmashAttackOffse();
    return true;
}

void PlayerAIControl2::HeadAndFootAttack(bool isSelf, EAttackBallType stroke) {
    const bool staysWithStriker = isSelf == PathANet();
    if (staysWithStriker) return;
    AIBallData& table = AIBallData::Instance();
    AIAttackBase& entry = (isSelf ? table.AILeftAttackDic : table.AIRightAttackDic)[stroke];
    AttackPoint = entry.AttackPoint.ToVector2();
    MovePoint = {AttackPoint.x + GetBodyOffse(), PlayerBehaviour::StandingHeight};
    entry.MovePoint = {MovePoint.x, MovePoint.y};
}

bool PlayerAIControl2::PathANet() const {
    return IsOnOwnHalf(Player().KestoBehaviour()->GetPathFallPlanePoint());
}

bool PlayerAIControl2::IsMeetUpdate() const {
    return GameStateMgr::Instance().GameState() == EGameState::GameStart && Player().KestoBehaviour();
}

bool PlayerAIControl2::IsMovePoint() const {
    return StandsAt(MovePoint, 0.2f);
}

bool PlayerAIControl2::IsMoveAttackPoint() const {
    return StandsAt(MovePoint, 1);
}

bool PlayerAIControl2::IsMeetAttackPoint() const {
    return glm::distance(Vector2(Player().KestoPos()), AttackPoint) < 0.5f;
}

}  // namespace EXName
