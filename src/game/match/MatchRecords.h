#pragma once

#include "game/MatchEnums.h"

// The score and the statistics, as both kinds of match keep them.
namespace Kestova {

struct GameSocre {
    // Points in the current game.
    int curLeftScore = 0;
    int curRightScore = 0;
    // Points in the whole match.
    int allLeftScore = 0;
    int allRightScore = 0;
    // Games won.
    int curLeftWinGame = 0;
    int curRightWinGame = 0;

    bool operator==(const GameSocre&) const = default;

    void Fields(auto& field) {
        field("curLeftScore", curLeftScore);
        field("curRightScore", curRightScore);
        field("allLeftScore", allLeftScore);
        field("allRightScore", allRightScore);
        field("curLeftWinGame", curLeftWinGame);
        field("curRightWinGame", curRightWinGame);
    }
};

/// The score as a player noted it at the end of a rally.
struct GameRecordScore {
    int curMaxGameIndex = 0;
    int curLeftScore = 0;
    int curRightScore = 0;
};

/// One player's statistics, from which tasks are credited.
struct GameRecord {
    void CountStrike(EAttackBallType stroke, EColliderType grade, EAttackBallType previous);
    /// The strike answered that stroke of an opponent in that role.
    void CountReturn(EAttackBallType answered, int enemyKind);

    float endPower = 100;
    EAttackBallType endAttackBallType = EAttackBallType::None;
    bool isWin = false;
    int attackBallCount = 0;
    int perfectCount = 0;
    int smashAttackCount = 0;
    /// The longest run of smashes, and the present one.
    int seriesSmashAttackCount = 0;
    int curSeriesSmashAttackCount = 0;
    int takeSmashAttack = 0;
    int ultimateSkill = 0;
    bool isMove = true;
    // Ultimates returned, by the role that fired them.
    int defense10000Count = 0;
    int defense20000Count = 0;
    int defense30000Count = 0;
    int defense40000Count = 0;
    int defense50000Count = 0;
    int defense60000Count = 0;
    int passiveSkillCount = 0;
    int conditionSkillCount = 0;

    /// What the two devices of a networked match count alike.
    void Fields(auto& field) {
        field("attackBallCount", attackBallCount);
        field("perfectCount", perfectCount);
        field("smashAttackCount", smashAttackCount);
        field("seriesSmashAttackCount", seriesSmashAttackCount);
        field("curSeriesSmashAttackCount", curSeriesSmashAttackCount);
        field("takeSmashAttack", takeSmashAttack);
        field("ultimateSkill", ultimateSkill);
        field("defense10000Count", defense10000Count);
        field("defense20000Count", defense20000Count);
        field("defense30000Count", defense30000Count);
        field("defense40000Count", defense40000Count);
        field("defense50000Count", defense50000Count);
        field("defense60000Count", defense60000Count);
    }
};

}  // namespace Kestova
