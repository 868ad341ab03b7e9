#include "localmatch/ai/AIBallData.h"

#include "game/GameMgr.h"
#include "game/ball/KestovaBehaviour.h"
#include "game/court/UIAreaDetectionTool.h"
#include "game/match/GameStateMgr.h"
#include "game/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

namespace EXName {
namespace {

/// From the net.
constexpr std::array SmashDistances{0.0f, 0.25f, 0.75f, 1.5f, 2.5f, 3.75f};

Ref<UIAreaDetectionTool> SmashReachOf(const Node& character) {
    return character.GetComponent<KestoPlayer>()->SmashAttackTool;
}

void DrawSmashPoint(const KestovaBehaviour& ball, const UIAreaDetectionTool& reach, float side, AIAttackBase& entry) {
    std::vector<Fix64Vector2> points;
    for (const float distance : SmashDistances) {
        const float x = distance * side;
        const float y = ball.EPathType == EPathType::line ? ball.GetSmashAttackPathHight(x) : ball.GetBallPathHight(x);
        if (reach.Intersect({x, y, 0})) points.emplace_back(x, y);
    }
    if (!points.empty()) entry.AttackPoint = Random::Pick(points);
}

}  // namespace

AIBallData::AIBallData() {
    using enum EAttackBallType;
    for (const EAttackBallType stroke : {None, FootAttack, HeadAttack, SmashAttack, UltimateSkill}) {
        AILeftAttackDic.Add(stroke, {});
        AIRightAttackDic.Add(stroke, {});
    }
}

void AIBallData::UpdateData() {
    if (GameStateMgr::Instance().GameState() != EGameState::GameStart) return;
    MiniKestovaData& match = *Kestova::GameMgr::Instance().EXGameData;
    if (!leftSmashArea) leftSmashArea = SmashReachOf(*match.LeftPlayer);
    if (!rightSmashArea) rightSmashArea = SmashReachOf(*match.RightPlayer);

    const KestovaBehaviour& ball = *match.KestovaCode();
    if (ball.EPathType == EPathType::none) return;
    UpdateCrossings(ball, EAttackBallType::FootAttack, AIAnimHight.FootAttack);
    UpdateCrossings(ball, EAttackBallType::HeadAttack, AIAnimHight.HeadAttack);
    DrawSmashPoint(ball, *leftSmashArea, -1, AILeftAttackDic[EAttackBallType::SmashAttack]);
    DrawSmashPoint(ball, *rightSmashArea, 1, AIRightAttackDic[EAttackBallType::SmashAttack]);
}

void AIBallData::UpdateCrossings(const KestovaBehaviour& ball, EAttackBallType stroke, FixedPoint height) {
    const float y = height.ToFloat();
    const bool isLine = ball.EPathType == EPathType::line;
    const float left = isLine ? ball.GetSmashAttackPathX(y) : ball.GetWight(y)[0];
    const float right = isLine ? left : ball.GetWight(y)[1];
    // A ball that flies straight up or level passes that height nowhere.
    if (!std::isfinite(left) || !std::isfinite(right)) return;
    AILeftAttackDic[stroke].AttackPoint = {left, y};
    AIRightAttackDic[stroke].AttackPoint = {right, y};
}

}  // namespace EXName
