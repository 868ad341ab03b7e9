#pragma once

#include "engine/Engine.h"
#include "engine/fixed/FixedPoint.h"
#include "game/MatchEnums.h"

namespace Kestova {

class KestoPlayer;

/// One strike, as a networked player hands it to the ball.
struct AttackBallData {
    Ref<KestoPlayer> player;
    FixedPoint attackSpeed;
    EColliderType ColliderType = EColliderType::None;
    EAttackBallType AttackBallType = EAttackBallType::None;
    std::vector<EBallSkill> BallSkillList;
};

}  // namespace Kestova
