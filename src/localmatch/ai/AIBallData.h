#pragma once

#include "engine/fixed/Fix64Vector2.h"
#include "frame/patterns/Singletion.h"
#include "game/MatchEnums.h"

namespace EXName {

class KestovaBehaviour;
class UIAreaDetectionTool;

/// The heights at which the strokes meet the ball.
struct AIAnimHight {
    FixedPoint FootAttack{1};
    FixedPoint HeadAttack{2.5f};
    FixedPoint SmashAttack{5};
};

/// Where a stroke meets the ball, and where to stand for it.
struct AIAttackBase {
    Fix64Vector2 AttackPoint;
    Fix64Vector2 MovePoint;
};

/// For each half and each stroke, where the ball's present flight can be met.
class AIBallData final : public MKBasic::Common::Singletion<AIBallData> {
public:
    using Intercepts = OrderedMap<Kestova::EAttackBallType, AIAttackBase>;

    /// The spacing of the points behind the net that are tried for a smash.
    static constexpr float SmashSampleStep = 0.25f;

    AIBallData();

    /// For the ball to call when it has a new path.
    void UpdateData();

    Intercepts AILeftAttackDic;
    Intercepts AIRightAttackDic;
    EXName::AIAnimHight AIAnimHight;

private:
    void UpdateCrossings(const KestovaBehaviour& ball, Kestova::EAttackBallType stroke, FixedPoint height);

    Ref<UIAreaDetectionTool> leftSmashArea;
    Ref<UIAreaDetectionTool> rightSmashArea;
};

}  // namespace EXName
