/*
 * Answers whether a trigger skill's condition holds, from the strike counters kept here and the
 * player's current strike and power; an ID without a case is never met.
 */
#include "localmatch/skills/SkillTriggerData.h"

#include "localmatch/player/PlayerBehaviour.h"

namespace EXName {

bool SkillTriggerData::GetSkillTruggerState(ESkillTriggerID ID, double Time, const PlayerBehaviour& player) {
    constexpr int StrikesPerFiring = 3;
    const bool isKick = player.curAttackState == EAttackBallType::FootAttack;
    const bool isHeader = player.curAttackState == EAttackBallType::HeadAttack;

    using enum ESkillTriggerID;
    switch (ID) {
        case skill_1000: return curSmashAttackCount > 1;
        // Without the test for 0, a match clock still below minAttackTime would pass before any
        // strike.
        case skill_2000: return curAttackTime != 0 && Time - curAttackTime < minAttackTime;
        case skill_3000: return player.PowerIsYellow() && (isKick || isHeader);
        case skill_4000:
        case skill_6000: return true;
        case skill_5000: return isHeader || (isKick && !player.PowerIsGreen());
        case skill_7000: return dotMoveCount > 1;
        case skill_8000:
            // A smash is refused without touching the count, so three counted strikes still serve
            // the next strike that is no smash.
            if (attackCount < StrikesPerFiring || player.curAttackState == EAttackBallType::SmashAttack) return false;
            attackCount = 0;
            return true;
        case skill_9000: return player.PowerIsNull();
    }
    return false;
}

}  // namespace EXName
