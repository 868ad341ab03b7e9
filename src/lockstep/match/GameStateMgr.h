#pragma once

#include "frame/entry/TNMain.h"
#include "frame/patterns/Singletion.h"
#include "game/MatchEnums.h"
#include "lockstep/StateWalk.h"

namespace Kestova {

struct MatchSeat;

/// Leads a networked match from the building of the court, rally by rally, to the way back to the hall. Its one timed
/// change, the start of a rally, is timed on the match clock. The rules and the score are `MiniKestovaData`'s.
class GameStateMgr final : public MKBasic::Common::SceneSingletion<GameStateMgr> {
public:
    using AppState = Tonnel::Main::TNMain::GameState;

    EGameState GameState() const { return gameState; }
    /// Enters the state and then calls `OnAction`, unless it is the present one.
    void SetGameState(EGameState nextState, const Action& OnAction = {});

    /// The rally starts when the round's clock has passed the wait.
    void WaitGameStart() { state.isWaitStartState = true; }
    /// Back into the rally, when the step that decided it is taken back. Nothing of the rally's start is played again:
    /// what that step changed is for the walk to put back.
    void ResumeRally() { gameState = EGameState::GameStart; }
    void OnFrameLogicUpdate();
    /// A ball has come down, or met the net, at `x`: that side loses. Only a running rally can be decided.
    void DecideRally(FixedPoint x);
    bool IsRallyDecided() const { return gameState != EGameState::GameStart && !state.isWaitStartState; }

    /// Clears the match away and opens the hall, without a change of state.
    void GoHall();
    /// Leaves the match when the application drops from it to the login.
    void OnBackLogine(AppState previous, AppState next);
    /// Clears the court for the players' last poses.
    static void CameraAnim();

    // Each chair's last stroke of this rally.
    void RecordBothBallType(EPlayerChair chair, EAttackBallType type);
    EAttackBallType GetBallTypeMy(EPlayerChair chair) const;
    EAttackBallType GetBallTypeEnemy(EPlayerChair chair) const { return GetBallTypeMy(Opposite(chair)); }

    /// The picture stands still for as long as either chair asks for it; the logic goes on. Only a running rally can be
    /// frozen.
    void RecordTimeScale(EPlayerChair chair, bool isScale);

    void WalkState(StateWalk& walk) { walk(state); }

    /// A networked match is always a common one.
    EGameMode GameMode = EGameMode::None;

private:
    struct State {
        bool isWaitStartState = false;
        /// By chair.
        std::array<EAttackBallType, 2> playerBallType{};

        void Fields(auto& field) {
            field("isWaitStartState", isWaitStartState);
            field("playerBallType", playerBallType);
        }
    };

    void Init() override;
    void Enter(EGameState previous);
    void TakeTheField();
    void GameStart();
    void MinGameEnd();
    void GameOver(bool isRallyRunning);
    void ExitGame();

    static void LoadStaticModel();
    static void CreatePlayer(const MatchSeat& player, EPlayerChair chair);
    void Unfreeze();

    EGameState gameState = EGameState::None;
    State state;
    /// By chair.
    std::array<bool, 2> playerIsTimeScale{};
};

}  // namespace Kestova
