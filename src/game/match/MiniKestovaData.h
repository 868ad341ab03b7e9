#pragma once

#include "data/PropertyThirdOrder.h"
#include "engine/Engine.h"
#include "game/MatchEnums.h"
#include "game/SkillProperty.h"
#include "game/match/MatchRecords.h"
#include "game/matching/PlayerSkillStruct.h"

class SiteUltimateBG;

namespace Engine {
class Camera;
}

namespace Kestova {
class KestoCollider;
struct UIGameSettleViewData;
}  // namespace Kestova

namespace EXName {

class IKestovaBehaviour;
class IPlayerBehaviour;
class KestovaBehaviour;

/// All that a local match knows, and its rules: who wins a rally, when a game and the match end, and what the result
/// pays. The own player is always the left one. The settlement is in MiniKestovaSettlement.cpp.
class MiniKestovaData final : public Component {
public:
    /// The ball's node and the parent of the court's models. Each is made when it is first needed.
    Ref<Node> Kesto();
    Ref<Node> ModelRoot();
    /// Empty while there is no ball.
    Ref<KestovaBehaviour> KestovaCode() const;

    /// The number of the rally being played: in this game, and in the match.
    int GetCurMinGameIndex() const { return gameSocre.curLeftScore + gameSocre.curRightScore + 1; }
    int GetCurMaxGameIndex() const { return curMaxGameIndex; }
    std::string GetCurGameIndexStr() const;
    static int GetGradingLevel();
    int GetEnemyKind(Kestova::EPlayerChair chair) const;

    void AddPlayerData(const Ref<IPlayerBehaviour>& player);
    /// An air wall is switched off until its skill raises it.
    void AddKestoCollider(const Ref<Kestova::KestoCollider>& collider);
    Ref<Kestova::KestoCollider> GetKestoCollider(std::string_view key) const;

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

    /// The part of the scenery that would be in the way of the close-up.
    void ShowOverhead(bool show) const;
    void OnRevive();
    /// Clears the court and the score for the next match.
    void ExitGame();

    Kestova::GameSocre gameSocre;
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

    Kestova::EVictoryType CurVictoryType = Kestova::EVictoryType::none;
    bool IsOverGame = false;
    /// The next rally's end scores no point.
    bool isOnRevive = false;
    bool curIsRevive = false;
    int enterGameGrading = 0;
    /// The game time before which the AI does not serve.
    double AIServeBallWait = 0;
    bool IsServeBall = false;
    int curAddGold = 0;
    int curAddPlayerExp = 0;
    /// Points that win a game, and games that win the match.
    int minGameCount = 0;
    int maxGameCount = 0;
    /// The last rally's ball landed beyond a baseline.
    bool CurIsOutSide = false;
    int curMaxGameIndex = 1;
    /// A skill's use has changed: its kind and state, whose it is, and the kinds in use.
    Event<int, Ref<Kestova::SkillProperty>, Kestova::EPlayerChair, const std::vector<int>&> OnUpdateUseSkillList;

    Ref<Node> LeftPlayer;
    Ref<Node> RightPlayer;
    /// Holds the two rectangles within which a smash is possible.
    Ref<Node> ScreenArea;
    /// The scenery, and the camera that the hall's scenery brings.
    Ref<Node> SiteBG;
    Ref<Camera> SiteBG3DCam;
    /// Holds the court's colliders.
    Ref<Node> SiteModel;
    Ref<Node> SiteUltimateBG;
    Ref<::SiteUltimateBG> SiteUltimateBGCode;
    std::vector<Ref<Kestova::KestoCollider>> KestoColliderList;
    Ref<Kestova::KestoCollider> BallNetCollider;

private:
    void ReadLimits();
    Ref<IPlayerBehaviour> GetWinPlayer();
    void UpdateScore();
    void UpdateCurGold();

    bool HasPlayerWon() const;
    bool HasPlayerComeBack() const;
    void CommonSettle();
    void SuperLeagueSettle();
    void CreditExperience() const;
    void SettleTaskDate() const;

    Ref<Node> kesto;
    Ref<Node> modelRoot;
    bool isSettled = false;
};

}  // namespace EXName
