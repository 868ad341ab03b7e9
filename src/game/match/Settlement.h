#pragma once

#include <span>

#include "game/match/MatchRecords.h"

namespace Kestova {

struct UIGameSettleViewData;

/// A finished match of either kind, as the own player saw it.
struct MatchOutcome {
    bool isWin = false;
    int ownPoints = 0;
    int opponentPoints = 0;
    /// The roles.
    int ownKind = 0;
    int opponentKind = 0;
    EAttackBallType lastStroke = EAttackBallType::None;
    /// Some game stood at nothing to the opponent's game point.
    bool wasFarBehind = false;
    int gold = 0;
    int experience = 0;
    int smashCount = 0;
    int triggerSkillCount = 0;
    int spaceSkillCount = 0;
};

/// What a match leaves in the profile.
namespace Settlement {

/// For `MatchOutcome::wasFarBehind`.
bool WasFarBehind(std::span<const GameRecordScore> scores, EPlayerChair ownChair, int pointsPerGame);

/// Counts the match in the statistics, and tells what kind of victory it was.
EVictoryType SaveStandings(const MatchOutcome& outcome);
/// The grading, and the experience.
void SettleCommonMatch(const MatchOutcome& outcome);
void CreditExperience(const MatchOutcome& outcome);
void ReportOutcome(const MatchOutcome& outcome);
void CreditTasks(const MatchOutcome& outcome);
/// With the levels as the profile has them now.
UIGameSettleViewData ViewData(const MatchOutcome& outcome);

}  // namespace Settlement
}  // namespace Kestova
