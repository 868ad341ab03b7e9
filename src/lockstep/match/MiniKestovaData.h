#pragma once

#include "game/SkillProperty.h"
#include "game/match/MatchData.h"
#include "game/match/UIGameSettleViewData.h"
#include "lockstep/StateWalk.h"
#include "lockstep/match/IMatchHost.h"

class GameBallNet;

namespace Kestova {

class AutoServeBall;
class IPlayerBehaviour;
class KestoPlayer;
class KestovaBehaviour;
struct MatchOutcome;

/// All that a networked match knows, and its rules: who serves, when a game and the match end, and what the result
/// pays. The own player may sit on either side.
class MiniKestovaData final : public MatchData {
public:
    /// The ball's node, made when it is first needed.
    Ref<Node> Kesto();
    /// The main ball; empty while there is none.
    Ref<KestovaBehaviour> KestovaCode() const { return kestovaCode; }
    /// One more ball on the court, which players can strike.
    Ref<KestovaBehaviour> CreateBall();

    Ref<KestoPlayer> PlayerAt(EPlayerChair chair) const;
    int GetEnemyKind(EPlayerChair chair) const;

    void AddPlayerData(const Ref<IPlayerBehaviour>& player);
    void AddBallBehaviour(KestovaBehaviour& ball);
    void RemoveBallBehaviour(const KestovaBehaviour& ball);

    void InitGameConfig();
    // A rally, as the flow steps it.
    void OnGameStart();
    void OnFrameLogicUpdate();
    void OnMinGameOver();
    /// Books a round's result. True when it ends the match.
    bool UpdateUserScore(OnlineGame::Define::WinType winType);

    /// Pays the match into the profile, once, and ends it. Leaving loses it; the opponent's leaving wins it.
    void GameSettle(bool isExitGame, bool hasOpponentLeft = false);
    bool IsSettled() const { return UIGameSettleViewData.has_value(); }
    Kestova::UIGameSettleViewData GetSettleData() const;

    void OnRevive();
    /// Clears the court and the score for the next match.
    void ExitGame();

    /// The players, the balls and the net. The score is not among them: it follows from the rounds' results.
    void WalkState(StateWalk& walk);
    void OnStateRestored();

    MatchSeats playerData;
    /// For the screen and the settlement. Nothing that decides play may read it.
    EPlayerChair selfChair = EPlayerChair::None;
    /// Made by the settlement.
    std::optional<Kestova::UIGameSettleViewData> UIGameSettleViewData;

    std::vector<Ref<IPlayerBehaviour>> PlayerList;
    Ref<IPlayerBehaviour> selfPlayer;
    Ref<IPlayerBehaviour> LeftPlayer;
    Ref<IPlayerBehaviour> RightPlayer;
    Ref<IPlayerBehaviour> ServeBallPlayer;
    /// The winner of the last round that was booked; after the settlement, of the match.
    Ref<IPlayerBehaviour> WinPlayer;
    /// The winner of the match.
    Ref<IPlayerBehaviour> CurWinPlayer;
    /// This device's verdict on the present rally, ahead of the round's result.
    EPlayerChair RallyWinner = EPlayerChair::None;

    /// The main ball, then the rain's copies.
    std::vector<Ref<KestovaBehaviour>> ballList;
    Ref<::GameBallNet> GameBallNet;
    Ref<Node> LeftPlayerModel;
    Ref<Node> RightPlayerModel;

    /// A skill's use has changed: its kind and state, and whose it is.
    Event<int, Ref<SkillProperty>, EPlayerChair> OnUpdateUseSkillList;

private:
    void HoldBallForServe();
    /// After the main ball, the list holds that many of the rain's copies.
    void KeepCopies(ptrdiff_t count);
    Ref<IPlayerBehaviour> Leader() const;
    MatchOutcome Outcome() const;

    Ref<KestovaBehaviour> kestovaCode;
    Ref<AutoServeBall> autoServe;
};

}  // namespace Kestova
