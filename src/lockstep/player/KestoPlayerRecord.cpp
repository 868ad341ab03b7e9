#include "game/match/RallyTasks.h"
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

void KestoPlayer::RecordKnockDown() {
    if (++statistics.knockDowns <= credited.knockDowns) return;
    credited.knockDowns = statistics.knockDowns;
    if (!IsSelf()) CreditKnockDown();
}

void KestoPlayer::OnMinGameEnd() {
    Kestova::GameRecord& record = GameRecord();
    record.endPower = GetPowerFloatValue();
    record.endAttackBallType = MyBallType();
    record.isWin = GameData->RallyWinner() == ChairType;
    record.isMove = std::exchange(logic.CurBureauIsMove, false);

    const int rally = GameData->curMaxGameIndex;
    if (std::exchange(credited.rally, rally) == rally) return;
    if (IsSelf()) TaskData(record);
    GameRecordScore.push_back({rally, GameData->gameSocre.curLeftScore, GameData->gameSocre.curRightScore});
}

}  // namespace Kestova
