/*
 * Keeps one player's strike statistics: a strike updates the totals and the run of smashes, and a
 * return is credited by what it answered.
 */
#include "game/match/MatchRecords.h"

#include <algorithm>
#include <array>

#include "data/GameConfigMgr.h"

namespace Kestova {

void GameRecord::CountStrike(EAttackBallType stroke, EColliderType grade, EAttackBallType previous) {
    ++attackBallCount;
    if (stroke == EAttackBallType::SmashAttack) {
        ++smashAttackCount;
        if (previous == EAttackBallType::SmashAttack) ++curSeriesSmashAttackCount;
        seriesSmashAttackCount = std::max(seriesSmashAttackCount, curSeriesSmashAttackCount);
    } else {
        // Another stroke ends the present run; the longest so far stays in seriesSmashAttackCount.
        curSeriesSmashAttackCount = 0;
    }
    if (grade == EColliderType::perfect) ++perfectCount;
}

void GameRecord::CountReturn(EAttackBallType answered, int enemyKind) {
    const std::array defences{&defense10000Count, &defense20000Count, &defense30000Count,
                              &defense40000Count, &defense50000Count, &defense60000Count};
    // A kind of twice RoleKindStep gives index 1, defense20000Count. at() throws for a kind that
    // leads to none of the six.
    if (answered == EAttackBallType::UltimateSkill) ++*defences.at(enemyKind / RoleKindStep - 1);
    if (answered == EAttackBallType::SmashAttack) ++takeSmashAttack;
}

}  // namespace Kestova
