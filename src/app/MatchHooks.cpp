/*
 * Points the hooks of the local and the networked match at the tutorial, the login and the
 * developer tools.
 */
#include "app/Wiring.h"
#include "devtools/GameRoomTest.h"
#include "devtools/demos/ReadText.h"
#include "localmatch/match/GameStateMgr.h"
#include "lockstep/online/OnlineGameMgr.h"
#include "lockstep/player/KestoPlayer.h"
#include "matchui/tutorial/GameGuideMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "net/login/NetCenter.h"

void WireMatchHooks() {
    using EXName::GameStateMgr;
    // This is the local match's class; the networked one has a namesake in Kestova.
    GameStateMgr::NextLesson = [] { return UIGuideMgr::Instance().GetCurGroupGuideKind(); };
    GameStateMgr::DirectLesson = [] { EXName::GameGuideMgr::Instance(); };
    GameStateMgr::LoginDrops = &NetCenter::OnBackLogine;

    // A player who already has the part gets no second one.
    Kestova::KestoPlayer::AddDeveloperParts = [](Node& player) { player.GetOrAddComponent<ReadText>(); };
    OnlineGame::OnlineGameMgr::DeveloperSeats = &GameRoomTest::Seats;
}
