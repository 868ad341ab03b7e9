#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace EXName {

class PlayerBehaviour;

using Kestova::ESkillTriggerID;

/// A player's recent strikes, against which the skills' conditions are tested. The strike under test is counted
/// already.
struct SkillTriggerData {
    /// A condition that counts strikes starts again once it is met.
    bool GetSkillTruggerState(ESkillTriggerID ID, double Time, const PlayerBehaviour& player);

    Event<ESkillTriggerID> OnTriggerSkill;
    /// Smashes in a row.
    int curSmashAttackCount = 0;
    /// The game time of the last strike; 0 before the first.
    double curAttackTime = 0;
    /// Seconds for which a strike counts as recent.
    float minAttackTime = 2;
    /// Strikes in a row without a step between them.
    int dotMoveCount = 0;
    int attackCount = 0;
};

}  // namespace EXName
