/*
 * Keeps a player's record of each rally and its counts for the match, from the reset at a rally's
 * start, through each strike, to the closing entries.
 */
#include "game/match/RallyTasks.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"

namespace Kestova {

void KestoPlayer::OnMinGameStart() {
    GameRecord() = {};
}

void KestoPlayer::RecordCurGameData(const AttackBallData& strike) {
    if (strike.AttackBallType == EAttackBallType::SmashAttack) ++statistics.smashCount;
    GameRecord().CountStrike(strike.AttackBallType, strike.ColliderType, MyBallType());
    GameRecord().CountReturn(EnemyBallType(), EnemyType());
}

void KestoPlayer::RecordKnockDown() const {
    // This player is the one that falls, so the credit is due only when it is the opponent.
    if (!IsSelf() && !Lockstep::Instance().IsReplaying()) CreditKnockDown();
}

void KestoPlayer::OnMinGameEnd() {
    Kestova::GameRecord& record = GameRecord();
    record.endPower = GetPowerFloatValue();
    record.endAttackBallType = MyBallType();
    record.isWin = GameData->RallyWinner == ChairType;
    // AttackBall clears this flag too, so it tells only of walking since the last strike.
    record.isMove = std::exchange(logic.CurBureauIsMove, false);

    if (Lockstep::Instance().IsReplaying()) return;
    if (IsSelf()) TaskData(record);
    const GameSocre& score = GameData->gameSocre;
    GameRecordScore.push_back({GameData->curMaxGameIndex, score.curLeftScore, score.curRightScore});
}

}  // namespace Kestova
