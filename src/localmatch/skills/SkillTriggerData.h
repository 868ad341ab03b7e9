#pragma once

#include "engine/Engine.h"

namespace EXName {

class PlayerBehaviour;

/// The conditions on which a skill fires, by the numbers that the skill catalogue gives them.
enum class ESkillTriggerID {
    /// A second smash in a row.
    skill_1000 = 1000,
    /// Soon after the last strike.
    skill_2000 = 2000,
    /// A kick or a header on yellow stamina.
    skill_3000 = 3000,
    /// Any strike.
    skill_4000 = 4000,
    /// A header, or a kick while tired.
    skill_5000 = 5000,
    /// Any strike.
    skill_6000 = 6000,
    /// A second strike in a row that no step came before.
    skill_7000 = 7000,
    /// Every third strike, or the first after it that is no smash.
    skill_8000 = 8000,
    /// Out of stamina.
    skill_9000 = 9000,
};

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
