#include "lockstep/match/AutoServeBall.h"

#include "game/GameMgr.h"
#include "game/fixed/FSTime.h"
#include "game/view/UIWite.h"
#include "lockstep/match/INetMatchScreen.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/IPlayerBehaviour.h"

namespace Kestova {
namespace {

/// Long enough for a frame to carry the key, and for a stroke to be played out.
constexpr FixedPoint HoldTime = FixedPoint::Ratio(1, 4);
constexpr FixedPoint RetryTime = 2;

FixedPoint Now() {
    return MKFrameSync::Componet::FSTime::Current().fixTime;
}

}  // namespace

void AutoServeBall::StartCountdown() {
    const IPlayerBehaviour& server = *GetNode().GetComponent<IPlayerBehaviour>();
    UIWite::Show(server.GetChairType(), MatchData::AutoServeSeconds);
    servetimer = Now() + MatchData::AutoServeSeconds;
    isWaitServetimer = server.IsSelf();
    if (isWaitServetimer && !Lockstep::Instance().IsReplaying()) {
        INetMatchScreen::Current().SetSkillKey(EAttackBallType::FootAttack);
    }
}

// It keeps trying, since the key may have been let go for something that did not serve.
void AutoServeBall::OnFrameLogicUpdate() {
    if (!isWaitServetimer || Now() <= servetimer) return;
    const GameMgr& game = GameMgr::Instance();
    if (game.GameData->IsServeBall || Lockstep::Instance().IsReplaying()) return;

    INetMatchScreen& screen = INetMatchScreen::Current();
    const bool isHeld = screen.SkillKey() == EAttackBallType::FootAttack;
    screen.SetSkillKey(isHeld ? EAttackBallType::None : EAttackBallType::FootAttack);
    servetimer = Now() + (isHeld ? RetryTime : HoldTime);
}

}  // namespace Kestova
