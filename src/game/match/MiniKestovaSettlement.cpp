/*
 * Turns a finished local match into statistics, levels, experience and task progress.
 * SaveStandingsData counts the match and names the kind of victory, AccountUpdate pays it out by
 * game mode, and GetSettleData gathers the figures for display. They rest on CurWinGamePlayer, the
 * match totals and curAddPlayerExp, which OnMinGameOver has filled, so they belong before ExitGame
 * clears them.
 */
#include "data/league/SuperLeagueData.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "game/match/GameStateMgr.h"
#include "game/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/settle/UIGameSettleViewData.h"

namespace EXName {
namespace {

using Kestova::EVictoryType;
using Kestova::UserData;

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

bool MiniKestovaData::HasPlayerWon() const {
    // Without the first test a match with neither a winner nor an own player would count as won,
    // since two empty references are equal.
    return CurWinGamePlayer && CurWinGamePlayer == my;
}

bool MiniKestovaData::HasPlayerComeBack() const {
    const auto& scores = my.As<KestoPlayer>()->GameRecordScore;
    return std::any_of(scores.begin(), scores.end(), [this](const Kestova::GameRecordScore& score) {
        // True if the player once stood at 0 while the enemy needed one more point: 0 : 4 in a
        // game of five.
        return score.curLeftScore == 0 && score.curRightScore == minGameCount - 1;
    });
}

void MiniKestovaData::SaveStandingsData() {
    CurVictoryType = EVictoryType::none;
    if (UserData::Instance().isGuide) return;
    Kestova::StandingsData& standings = UserData::Instance().MyRoleData->StandingsData;
    standings.allGameCounts.Add(1);
    if (!HasPlayerWon()) return;

    standings.winGameCounts.Add(1);
    CurVictoryType = EVictoryType::common;
    // The totals cover the whole match, so over two games the enemy must have stayed without a
    // point in both.
    if (gameSocre.allRightScore == 0) {
        CurVictoryType = EVictoryType::spring;
        standings.springCounts.Add(1);
        Credit(CleanSweep);
    } else if (gameSocre.allRightScore == 1) {
        CurVictoryType = EVictoryType::whup;
        standings.whupCounts.Add(1);
        Credit(CrushingWin);
    }
    // Tested last, so a comeback replaces the victory type set above, while the counts and tasks
    // already credited remain.
    if (HasPlayerComeBack()) {
        CurVictoryType = EVictoryType::strikeBack;
        standings.strikeBackCounts.Add(1);
    }
}

void MiniKestovaData::AccountUpdate() {
    // The flag is shared with GameForceToExit, so whichever comes first settles the match and the
    // other does nothing.
    if (std::exchange(isSettled, true)) return;
    GameStateMgr::Instance().GameMode == EGameMode::SuperLeague ? SuperLeagueSettle() : CommonSettle();
    SettleTaskDate();
}

void MiniKestovaData::GameForceToExit() {
    if (GameStateMgr::Instance().GameMode != EGameMode::SuperLeague) return;
    // A match left before its end has no winner yet, so it is settled as not won. Tasks are not
    // credited on this way.
    if (!std::exchange(isSettled, true)) SuperLeagueSettle();
}

void MiniKestovaData::CommonSettle() {
    if (HasPlayerWon()) UserData::Instance().AddGradingLevel();
    CreditExperience();
    if (!HasPlayerWon()) UserData::Instance().MinusGradingLevel();
}

void MiniKestovaData::SuperLeagueSettle() {
    Kestova::SuperLeagueData::Instance().SettleGame(HasPlayerWon());
    CreditExperience();
}

void MiniKestovaData::CreditExperience() const {
    UserData& user = UserData::Instance();
    user.PlayersUpgrade(curAddPlayerExp);
    // Without an own player there is no role to credit, and only the profile gains the experience.
    if (my) GrowSysHelper::AddRoleExp(user.MyRoleData->GrowupData, my->Kind(), curAddPlayerExp);
}

void MiniKestovaData::SettleTaskDate() const {
    if (HasPlayerWon()) {
        Credit(WinMatch);
        if (gameSocre.allRightScore == 0) Credit(WinWithoutConceding);
        const EAttackBallType lastStroke = GameStateMgr::Instance().GetBallTypeMy(EPlayerChair::Left);
        if (lastStroke == EAttackBallType::UltimateSkill) Credit(WinWithUltimate);
        // The kinds in the table differ, so at most one row matches; a kind that is missing from
        // it credits nothing.
        for (const VersusTask& versus : VersusTasks) {
            if (versus.opponentKind == enemy->Kind()) Credit(versus.task);
        }
    }
    Credit(PlayMatch);
}

Kestova::UIGameSettleViewData MiniKestovaData::GetSettleData() const {
    const Kestova::PlayerData& profile = *UserData::Instance().MyRoleData;
    const KestoPlayer& player = *my.As<KestoPlayer>();
    const GrowSysHelper::RoleLevel role = GrowSysHelper::GetRoleLvInfo(profile.GrowupData, player.Kind());
    const auto levelExp =
        static_cast<float>(GrowSysHelper::GetRoleProperty(profile.GrowupData, player.Kind()).rolep.Exp);
    // RoleExp is a fraction of the level: 50 of 200 gives 0.25, and a level that asks for no
    // experience gives 0 instead of a division by zero. Level and experience are read as the
    // profile stands at the call, so they include the increase once AccountUpdate has run.
    return {.isWin = HasPlayerWon(),
            .Playerlevel = profile.level.Value(),
            .PlayerExp = profile.GetExpPre(),
            .PlayerExpInc = curAddPlayerExp,
            .Rolelevel = role.lv,
            .RoleExp = levelExp > 0 ? static_cast<float>(role.exp) / levelExp : 0,
            .RoleExpInc = curAddPlayerExp,
            .smashCount = player.smashCount,
            .triggerSkillCount = player.triggerSkillCount,
            .spaceSkillCount = player.spaceSkillCount,
            .gameCount = gameSocre.allLeftScore + gameSocre.allRightScore,
            .goldCount = curAddGold};
}

}  // namespace EXName
