#pragma once

#include "data/PropertyThirdOrder.h"
#include "game/SkillProperty.h"
#include "game/match/MatchData.h"
#include "game/matching/PlayerSkillStruct.h"

namespace Kestova {
struct MatchOutcome;
struct UIGameSettleViewData;
}  // namespace Kestova

namespace EXName {

class IKestovaBehaviour;
class IPlayerBehaviour;
class KestovaBehaviour;

/// All that a local match knows, and its rules: who wins a rally, when a game and the match end, and what the result
/// pays. The own player is always the left one. The settlement is in MiniKestovaSettlement.cpp.
class MiniKestovaData final : public Kestova::MatchData {
public:
    /// The ball's node, made when it is first needed.
    Ref<Node> Kesto();
    /// Empty while there is no ball.
    Ref<KestovaBehaviour> KestovaCode() const;

    int GetEnemyKind(Kestova::EPlayerChair chair) const;
    void AddPlayerData(const Ref<IPlayerBehaviour>& player);

    // A rally, as the state machine and the game root step it.
    void ResetData();
    void OnGameStart();
    void OnUpdate();
    void OnMinGameOver();

    /// Counts the finished match in the statistics, and decides `CurVictoryType`.
    void SaveStandingsData();
    /// Pays the finished match into the profile. A match is settled once, however often this is called.
    void AccountUpdate();
    /// A league game counts although it is left; leaving any other match costs nothing.
    void GameForceToExit();
    Kestova::UIGameSettleViewData GetSettleData() const;

    void OnRevive();
    /// Clears the court and the score for the next match.
    void ExitGame();

    PlayerSkillStruct myStruct;
    PlayerSkillStruct enemyStruct;
    /// The play values, where the matchmaking has given them.
    std::optional<PropertyThirdOrder> myThirdOrder;
    std::optional<PropertyThirdOrder> enemyThirdOrder;

    std::vector<Ref<IPlayerBehaviour>> PlayerList;
    Ref<IPlayerBehaviour> my;
    Ref<IPlayerBehaviour> enemy;
    Ref<IPlayerBehaviour> ServeBallPlayer;
    /// The winners of the last rally and of the match.
    Ref<IPlayerBehaviour> CurWinPlayer;
    Ref<IPlayerBehaviour> CurWinGamePlayer;
    /// The ball, which files itself.
    Ref<IKestovaBehaviour> Kestova;

    bool IsOverGame = false;
    /// The game time before which the AI does not serve.
    double AIServeBallWait = 0;
    /// The last rally's ball landed beyond a baseline.
    bool CurIsOutSide = false;
    /// A skill's use has changed: its kind and state, whose it is, and the kinds in use.
    Event<int, Ref<Kestova::SkillProperty>, Kestova::EPlayerChair, const std::vector<int>&> OnUpdateUseSkillList;

    Ref<Node> LeftPlayer;
    Ref<Node> RightPlayer;

private:
    void ReadLimits();
    Ref<IPlayerBehaviour> GetWinPlayer();
    Kestova::EPlayerChair DecideRally();

    Kestova::MatchOutcome Outcome() const;
    void CommonSettle();
    void SuperLeagueSettle();
    void SettleTaskDate() const;

    Ref<Node> kesto;
    bool isSettled = false;
};

}  // namespace EXName
