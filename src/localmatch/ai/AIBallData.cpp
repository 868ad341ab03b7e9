/*
 * Turns the ball's present path into points where each side can meet it. `UpdateData` solves the
 * path for x at the foot and head heights, and for a smash it samples points behind the net and
 * draws one within the player's reach. The results go into the two public maps, where an entry
 * keeps its last point whenever a new one cannot be found.
 */
#include "localmatch/ai/AIBallData.h"

#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/UIAreaDetectionTool.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

namespace EXName {
namespace {

constexpr int SmashSamples = 6;

Ref<UIAreaDetectionTool> SmashAreaOf(const Ref<IPlayerBehaviour>& seat) {
    const Ref<KestoPlayer> player = seat ? seat->GetNode().GetComponent<KestoPlayer>() : nullptr;
    return player ? player->SmashAttackTool : nullptr;
}

/// The samples start at the net and lie ever farther apart. Without one in reach the entry stays as it is.
void DrawSmashIntercept(const KestovaBehaviour& ball, const UIAreaDetectionTool& reach, float side,
                        AIAttackBase& entry) {
    std::vector<Fix64Vector2> inReach;
    float x = 0;
    for (int sample = 0; sample < SmashSamples; ++sample) {
        // The step grows with the sample, so on the right x runs through 0, 0.25, 0.75, 1.5, 2.5
        // and 3.75.
        x += side * AIBallData::SmashSampleStep * static_cast<float>(sample);
        const float y = ball.EPathType == EPathType::line ? ball.GetSmashAttackPathHight(x) : ball.GetBallPathHight(x);
        if (reach.Intersect({x, y, 0})) inReach.emplace_back(x, y);
    }
    if (!inReach.empty()) entry.AttackPoint = Random::Pick(inReach);
}

}  // namespace

AIBallData::AIBallData() {
    using enum Kestova::EAttackBallType;
    // Gives each of these strokes an entry on both sides, so a lookup finds one even before the
    // first path. `UpdateData` fills only those of the foot, the head and the smash.
    for (const EAttackBallType stroke : {None, FootAttack, HeadAttack, SmashAttack, UltimateSkill}) {
        AILeftAttackDic.Add(stroke, {});
        AIRightAttackDic.Add(stroke, {});
    }
}

void AIBallData::UpdateData() {
    if (GameStateMgr::Instance().GameState() != EGameState::GameStart) return;
    const MiniKestovaData& match = *Kestova::GameMgr::Instance().EXGameData;
    // The areas are kept once found. While a seat has no player or no smash area, the search is
    // repeated at each update and that side's smash is skipped.
    if (!leftSmashArea) leftSmashArea = SmashAreaOf(match.my);
    if (!rightSmashArea) rightSmashArea = SmashAreaOf(match.enemy);

    const KestovaBehaviour& ball = *match.KestovaCode();
    if (ball.EPathType == EPathType::none) return;
    UpdateCrossings(ball, EAttackBallType::FootAttack, AIAnimHight.FootAttack);
    UpdateCrossings(ball, EAttackBallType::HeadAttack, AIAnimHight.HeadAttack);
    if (leftSmashArea) DrawSmashIntercept(ball, *leftSmashArea, -1, AILeftAttackDic[EAttackBallType::SmashAttack]);
    if (rightSmashArea) DrawSmashIntercept(ball, *rightSmashArea, 1, AIRightAttackDic[EAttackBallType::SmashAttack]);
}

void AIBallData::UpdateCrossings(const KestovaBehaviour& ball, EAttackBallType stroke, FixedPoint height) {
    const float y = height.ToFloat();
    const bool isLine = ball.EPathType == EPathType::line;
    // A straight path crosses a height once, so both sides share that x; a lob has a left and a
    // right crossing.
    const float left = isLine ? ball.GetSmashAttackPathX(y) : ball.GetWight(y)[0];
    const float right = isLine ? left : ball.GetWight(y)[1];
    // A level or upright line has no crossing that a fixed-point number could hold.
    if (!std::isfinite(left) || !std::isfinite(right)) return;
    AILeftAttackDic[stroke].AttackPoint = {FixedPoint(left), height};
    AIRightAttackDic[stroke].AttackPoint = {FixedPoint(right), height};
}

}  // namespace EXName
