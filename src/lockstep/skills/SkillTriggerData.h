#pragma once

#include "engine/Engine.h"
#include "engine/fixed/FixedPoint.h"
#include "game/MatchEnums.h"

namespace Kestova {

class KestoPlayer;

/// A networked player's recent strikes, against which the skills' conditions are tested. The strike under test is
/// counted already.
struct SkillTriggerData {
    /// Seconds for which a strike counts as recent.
    static constexpr FixedPoint minAttackTime = 2;

    void CountStrike(EAttackBallType stroke, bool hasWalked);
    /// A condition that counts strikes starts again once it has its number.
    bool IsMet(ESkillTriggerID condition, const KestoPlayer& player);

    /// Smashes in a row.
    int curSmashAttackCount = 0;
    /// The last strike, on the match clock; 0 before the first of a rally.
    FixedPoint curAttackTime;
    /// Strikes in a row without a step between them.
    int dotMoveCount = 0;
    int attackCount = 0;

    void Fields(auto& field) {
        field("curSmashAttackCount", curSmashAttackCount);
        field("curAttackTime", curAttackTime);
        field("dotMoveCount", dotMoveCount);
        field("attackCount", attackCount);
    }
};

}  // namespace Kestova
