/*
 * Settles a finished match from a MatchOutcome alone, without access to the match itself.
 * SaveStandings counts it and returns the kind of victory, SettleCommonMatch changes the grading
 * level, pays the experience and reports the result, CreditTasks advances the tasks, and ViewData
 * prepares the figures for display. Apart from WasFarBehind they work on the shared UserData
 * profile. Nothing here remembers that a match was settled, so a second call counts it again and
 * the caller has to see to it that each step runs once.
 */
#include "game/match/Settlement.h"

#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/match/UIGameSettleViewData.h"

namespace Kestova::Settlement {
namespace {

/// Rows of the task table.
enum Task : int {
    WinMatch = 1,
    PlayMatch = 2,
    WinWithoutConceding = 15,
    WinWithUltimate = 16,
    CrushingWin = 28,
    CleanSweep = 30,
};

struct VersusTask {
    int opponentKind;
    int task;
};
/// Beating the bear is no task.
constexpr VersusTask VersusTasks[]{{10000, 23}, {20000, 25}, {30000, 27}, {50000, 24}, {60000, 26}};

void Credit(int task) {
    UserData::Instance().ADDUserTaskData(task, 1);
}

}  // namespace

// Looks for a moment when the own side had nothing and the opponent was one point short of the
// game. With five points to a game, a noted 0 : 4 counts for the left chair and 4 : 0 for the
// right. An empty list gives false.
bool WasFarBehind(std::span<const GameRecordScore> scores, EPlayerChair ownChair, int pointsPerGame) {
    const bool isLeft = ownChair == EPlayerChair::Left;
    return std::ranges::any_of(scores, [=](const GameRecordScore& score) {
        const int own = isLeft ? score.curLeftScore : score.curRightScore;
        const int opponent = isLeft ? score.curRightScore : score.curLeftScore;
        return own == 0 && opponent == pointsPerGame - 1;
    });
}

EVictoryType SaveStandings(const MatchOutcome& outcome) {
    // A guide match leaves the statistics and the tasks below untouched.
    if (UserData::Instance().isGuide) return EVictoryType::none;
    StandingsData& standings = UserData::Instance().MyRoleData->StandingsData;
    standings.allGameCounts.Add(1);
    if (!outcome.isWin) return EVictoryType::none;

    standings.winGameCounts.Add(1);
    EVictoryType victory = EVictoryType::common;
    if (outcome.opponentPoints == 0) {
        victory = EVictoryType::spring;
        standings.springCounts.Add(1);
        Credit(CleanSweep);
    } else if (outcome.opponentPoints == 1) {
        victory = EVictoryType::whup;
        standings.whupCounts.Add(1);
        Credit(CrushingWin);
    }
    // Overrides the kinds above, but what they have counted and credited stays. With two points to
    // a game, a win after 0 : 1 can count as whup and still return strikeBack.
    if (outcome.wasFarBehind) {
        victory = EVictoryType::strikeBack;
        standings.strikeBackCounts.Add(1);
    }
    return victory;
}

void SettleCommonMatch(const MatchOutcome& outcome) {
    if (outcome.isWin) UserData::Instance().AddGradingLevel();
    // Paid in both cases, after the grading level has changed for a win and before it changes for
    // a loss.
    CreditExperience(outcome);
    if (!outcome.isWin) UserData::Instance().MinusGradingLevel();
    ReportOutcome(outcome);
}

void ReportOutcome(const MatchOutcome& outcome) {
    GameMgr::Report(outcome.isWin ? "Win" : "Fail");
}

void CreditExperience(const MatchOutcome& outcome) {
    UserData& user = UserData::Instance();
    user.PlayersUpgrade(outcome.experience);
    // Kind 0 stands for no role: the profile still gains the experience, but no role does.
    if (outcome.ownKind != 0)
        GrowSysHelper::AddRoleExp(user.MyRoleData->GrowupData, outcome.ownKind, outcome.experience);
}

void CreditTasks(const MatchOutcome& outcome) {
    if (outcome.isWin) {
        Credit(WinMatch);
        // Comes on top of WinMatch, and the tasks below can be added too: one win may advance
        // several.
        if (outcome.opponentPoints == 0) Credit(WinWithoutConceding);
        if (outcome.lastStroke == EAttackBallType::UltimateSkill) Credit(WinWithUltimate);
        for (const VersusTask& versus : VersusTasks) {
            if (versus.opponentKind == outcome.opponentKind) Credit(versus.task);
        }
    }
    // Outside the test for a win, so a lost match counts as played.
    Credit(PlayMatch);
}

UIGameSettleViewData ViewData(const MatchOutcome& outcome) {
    const PlayerData& profile = *UserData::Instance().MyRoleData;
    const GrowSysHelper::RoleLevel role = GrowSysHelper::GetRoleLvInfo(profile.GrowupData, outcome.ownKind);
    const auto levelExp =
        static_cast<float>(GrowSysHelper::GetRoleProperty(profile.GrowupData, outcome.ownKind).rolep.Exp);
    // The experience is shown as a share of the level, 30 of 120 as 0.25, and as 0 where the level
    // asks for none. The profile is read at the call, so the order with CreditExperience decides
    // whether the gain is already in it.
    return {.isWin = outcome.isWin,
            .Playerlevel = profile.level.Value(),
            .PlayerExp = profile.GetExpPre(),
            .PlayerExpInc = outcome.experience,
            .Rolelevel = role.lv,
            .RoleExp = levelExp > 0 ? static_cast<float>(role.exp) / levelExp : 0,
            .RoleExpInc = outcome.experience,
            .smashCount = outcome.smashCount,
            .triggerSkillCount = outcome.triggerSkillCount,
            .spaceSkillCount = outcome.spaceSkillCount,
            .gameCount = outcome.ownPoints + outcome.opponentPoints,
            .goldCount = outcome.gold};
}

}  // namespace Kestova::Settlement
