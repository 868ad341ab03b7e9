/*
 * Tests the main ball against the net's rectangle in each logic step of a running rally and leaves
 * the outcome to the ball's OnColliderNet. Creation clears the flag behind `IsComeNet`, so a new
 * court starts with a net that stops the ball.
 */
#include "lockstep/ball/GameBallNet.h"

#include "game/GameMgr.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/UIAreaDetectionTool.h"

namespace {

constexpr float NetHeight = 2.4f;

struct NetPassage {
    bool isOpen = false;
};

}  // namespace

bool& GameBallNet::IsComeNet() {
    return PerRun<NetPassage>().isOpen;
}

void GameBallNet::OnCreate() {
    AreaDetectionTool->SetRect(NetHeight);
    AreaDetectionTool->Init();
    IsComeNet() = false;
}

void GameBallNet::OnFrameUpdate() const {
    using namespace Kestova;
    if (IsComeNet() || GameStateMgr::Instance().GameState() != EGameState::GameStart) return;
    const Ref<KestovaBehaviour> ball = GameMgr::Instance().GameData->KestovaCode();
    if (ball && AreaDetectionTool->Intersect(ball->BallPosition())) ball->OnColliderNet();
}
