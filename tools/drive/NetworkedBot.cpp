/*
 * Turns a random player's wishes into keys to hold. `Decide` renews the wish once it is old
 * enough, then works out the held keys afresh at each call.
 */
#include "drive/NetworkedBot.h"

#include "game/GameMgr.h"
#include "game/fixed/FSTime.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"

using namespace Kestova;
using OnlineGame::Define::EKeyStatus;

namespace {

/// Just under one network frame, and two: a key that is up for less may be in none.
constexpr FixedPoint DecisionTime = FixedPoint::Ratio(4, 100);
constexpr FixedPoint ReleaseTime = FixedPoint::Ratio(9, 100);

}  // namespace

bool NetworkedBot::IsNeeded() {
    return IMatchHost::Current() && GameStateMgr::Instance().GameState() == EGameState::GameStart;
}

NetworkedBot::Keys NetworkedBot::Decide() {
    const FixedPoint now = MKFrameSync::Componet::FSTime::Current().fixTime;
    // The clock starts again with every round.
    const auto since = [now](FixedPoint then) { return FixedPoint::Abs(now - then); };
    // If the clock falls from 60 to 0.5, the distance of 59.5 brings a new decision at once; a
    // plain difference would be negative and keep the old wish.
    if (since(decidedAt) > DecisionTime) {
        const MiniKestovaData& match = *GameMgr::Instance().GameData;
        decidedAt = now;
        wanted = player.Next(*match.PlayerAt(match.selfChair));
        if (wanted.SkillStatus == 0) releasedAt = now;
    }

    Keys keys;
    const auto move = static_cast<EKeyStatus>(wanted.KeyStatus);
    if (move != EKeyStatus::MoveUp) keys.insert(move == EKeyStatus::LeftDown ? "a" : "d");
    // Also keeps the key up while no strike is wanted, since each such decision renews
    // `releasedAt`. Released at 1.00, it goes down again only after 1.09.
    if (since(releasedAt) > ReleaseTime) {
        keys.insert(static_cast<EAttackBallType>(wanted.SkillStatus) == EAttackBallType::UltimateSkill ? "q" : "space");
    }
    return keys;
}
