/*
 * Turns the state of the match into a MatchOutcome and hands it to the Settlement functions.
 * Outcome gathers the values anew on each call, so it reflects the moment at which it is asked.
 * AccountUpdate and GameForceToExit share isSettled: whichever settles first keeps the other from
 * paying again.
 */
#include "data/league/SuperLeagueData.h"
#include "game/match/Settlement.h"
#include "game/match/UIGameSettleViewData.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

namespace EXName {

namespace Settlement = Kestova::Settlement;

// A match can be left before its players are there.
Kestova::MatchOutcome MiniKestovaData::Outcome() const {
    // Before the players are there, my is empty too; without the first test, two empty references
    // would compare equal and count as a win.
    Kestova::MatchOutcome outcome{.isWin = CurWinGamePlayer && CurWinGamePlayer == my,
                                  .ownPoints = gameSocre.allLeftScore,
                                  .opponentPoints = gameSocre.allRightScore,
                                  .ownKind = my ? my->Kind() : 0,
                                  .opponentKind = enemy ? enemy->Kind() : 0,
                                  .lastStroke = GameStateMgr::Instance().GetBallTypeMy(EPlayerChair::Left),
                                  .gold = curAddGold,
                                  .experience = curAddPlayerExp};
    if (const Ref<KestoPlayer> player = my.As<KestoPlayer>()) {
        outcome.wasFarBehind = Settlement::WasFarBehind(player->GameRecordScore, EPlayerChair::Left, minGameCount);
        outcome.smashCount = player->smashCount;
        outcome.triggerSkillCount = player->triggerSkillCount;
        outcome.spaceSkillCount = player->spaceSkillCount;
    }
    return outcome;
}

void MiniKestovaData::SaveStandingsData() {
    CurVictoryType = Settlement::SaveStandings(Outcome());
}

void MiniKestovaData::AccountUpdate() {
    // The flag is set before anything is paid, so a call made during the settlement returns here
    // as well.
    if (std::exchange(isSettled, true)) return;
    GameStateMgr::Instance().GameMode == EGameMode::SuperLeague ? SuperLeagueSettle() : CommonSettle();
    SettleTaskDate();
}

void MiniKestovaData::GameForceToExit() {
    if (GameStateMgr::Instance().GameMode != EGameMode::SuperLeague) return;
    // A league game left before it has a winner is settled with isWin false. Tasks are credited
    // only through AccountUpdate, not on this way out.
    if (!std::exchange(isSettled, true)) SuperLeagueSettle();
}

void MiniKestovaData::CommonSettle() {
    Settlement::SettleCommonMatch(Outcome());
}

void MiniKestovaData::SuperLeagueSettle() {
    const Kestova::MatchOutcome outcome = Outcome();
    Kestova::SuperLeagueData::Instance().SettleGame(outcome.isWin);
    Settlement::CreditExperience(outcome);
    Settlement::ReportOutcome(outcome);
}

void MiniKestovaData::SettleTaskDate() const {
    Settlement::CreditTasks(Outcome());
}

Kestova::UIGameSettleViewData MiniKestovaData::GetSettleData() const {
    return Settlement::ViewData(Outcome());
}

}  // namespace EXName
