#include "app/MatchHooks.h"

#include "localmatch/match/GameStateMgr.h"
#include "matchui/tutorial/GameGuideMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "net/login/NetCenter.h"

void FillMatchHooks() {
    using EXName::GameStateMgr;
    GameStateMgr::NextLesson = [] { return UIGuideMgr::Instance().GetCurGroupGuideKind(); };
    GameStateMgr::DirectLesson = [] { EXName::GameGuideMgr::Instance(); };
    GameStateMgr::LoginDrops = &NetCenter::OnBackLogine;
}
