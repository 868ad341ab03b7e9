#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"
#include "game/match/MatchRecords.h"

class SiteUltimateBG;

namespace Engine {
class Camera;
}

namespace Kestova {

class KestoCollider;

/// What the local and the networked match keep alike: the score, what it has earned, and the court. Each derives its
/// own `MiniKestovaData`, with its players, its ball and its rules.
class MatchData : public Component {
public:
    /// How long a server may wait before the ball is served for him, in seconds of match time.
    static constexpr int AutoServeSeconds = 10;
    /// Smashes in a row after which whoever returns the next is pushed back, and knocked down; and how long he then
    /// lies, in seconds of match time.
    static constexpr int SmashesThatRepel = 2;
    static constexpr int SmashesThatKnockDown = 3;
    static constexpr int KnockDownSeconds = 3;

    /// The parent of the players and the ball, made when it is first needed.
    Ref<Node> ModelRoot();
    /// Sets up the ultimates' backdrop, and from these templates the court's colliders and the smash rectangles.
    void BuildCourt(const std::string& colliders, const std::string& smashAreas);
    /// An instance of a template at its parent's origin.
    static Ref<Node> Build(const std::string& path, Node* parent = nullptr);
    /// The part of the scenery that would be in the way of the close-up.
    void ShowOverhead(bool show) const;

    /// The number of the rally being played: in this game, and in the match.
    int GetCurMinGameIndex() const { return gameSocre.curLeftScore + gameSocre.curRightScore + 1; }
    int GetCurMaxGameIndex() const { return curMaxGameIndex; }
    std::string GetCurGameIndexStr() const;
    static int GetGradingLevel();

    /// An air wall is switched off until its skill raises it.
    void AddKestoCollider(const Ref<KestoCollider>& collider);
    Ref<KestoCollider> GetKestoCollider(std::string_view key) const;

    GameSocre gameSocre;
    /// Points that win a game, and games that win the match.
    int minGameCount = 0;
    int maxGameCount = 0;
    int curMaxGameIndex = 1;
    bool IsServeBall = false;

    EVictoryType CurVictoryType = EVictoryType::none;
    int enterGameGrading = 0;
    int curAddGold = 0;
    int curAddPlayerExp = 0;
    /// The next rally's end scores no point.
    bool isOnRevive = false;
    bool curIsRevive = false;

    /// Holds the two rectangles within which a smash is possible.
    Ref<Node> ScreenArea;
    /// The scenery, and the camera that the hall's scenery brings.
    Ref<Node> SiteBG;
    Ref<Camera> SiteBG3DCam;
    /// Holds the court's colliders.
    Ref<Node> SiteModel;
    Ref<Node> SiteUltimateBG;
    Ref<::SiteUltimateBG> SiteUltimateBGCode;
    std::vector<Ref<KestoCollider>> KestoColliderList;
    Ref<KestoCollider> BallNetCollider;

protected:
    /// Out of sight, until the server takes it.
    static constexpr Vector3 NewBallPosition{0, 10, 0};
    static constexpr Vector3 NewBallRotation{90, 0, 0};

    /// Counts a rally, and its point when it has a winner. True when that wins the match; a game that is won short of
    /// that starts the next at 0 : 0.
    bool CountRally(EPlayerChair winner);
    /// Takes back the right side's point that won the match.
    void TakeBackLastPoint();
    void UpdateCurGold(int ownPoints, int opponentPoints);
    /// Takes the court down, and the players and the ball with it, and forgets the score.
    void Clear();

private:
    Ref<Node> modelRoot;
};

}  // namespace Kestova
