/*
 * Keeps the counts that trigger skills are tested against. CountStrike must run before IsMet for
 * the same strike, because the thresholds include that strike: the third smash in a row makes the
 * count 3 and meets `skill_1000`.
 */
#include "lockstep/skills/SkillTriggerData.h"

#include "game/fixed/FSTime.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

using MKFrameSync::Componet::FSTime;

void SkillTriggerData::CountStrike(EAttackBallType stroke, bool hasWalked) {
    // A walk before this strike clears the count, so `skill_7000` needs two further strikes
    // without one.
    dotMoveCount = hasWalked ? 0 : dotMoveCount + 1;
    curSmashAttackCount = stroke == EAttackBallType::SmashAttack ? curSmashAttackCount + 1 : 0;
    ++attackCount;
    curAttackTime = FSTime::Current().fixTime;
}

bool SkillTriggerData::IsMet(ESkillTriggerID condition, const KestoPlayer& player) {
    constexpr int StrikesPerFiring = 3;
    const EAttackBallType stroke = player.logic.curAttackState;
    const bool isKick = stroke == EAttackBallType::FootAttack;
    const bool isHeader = stroke == EAttackBallType::HeadAttack;

    using enum ESkillTriggerID;
    switch (condition) {
        case skill_1000: return curSmashAttackCount > 2;
        case skill_2000: return curAttackTime != 0 && FSTime::Current().fixTime - curAttackTime < minAttackTime;
        case skill_3000: return isHeader || (isKick && player.PowerIsYellow());
        case skill_4000: return false;
        case skill_5000: return isHeader || (isKick && !player.PowerIsGreen());
        case skill_6000: return true;
        case skill_7000: return dotMoveCount > 1;
        case skill_8000:
            if (attackCount < StrikesPerFiring) return false;
            // The count is used up even if the answer is no: when the third strike is a smash, the
            // condition fails and three more strikes are needed.
            attackCount = 0;
            return stroke != EAttackBallType::SmashAttack;
        case skill_9000: return player.PowerIsNull();
    }
    return false;
}

}  // namespace Kestova
