#pragma once

#include "data/tables/PlayTables.h"
#include "frame/events/EventManager.h"
#include "frame/patterns/Singletion.h"
#include "game/MatchEnums.h"
#include "localmatch/match/GameStateMgr.h"

namespace EXName {

class KestoPlayer;
class KestovaBehaviour;
class PlayerBehaviour;
class UIGame;
struct AttackBallData;

/// Directs one match of the tutorial by the script of its lesson, and goes with the match's screen.
///
/// The scripts of the sparring matches and what all scripts share are in GameGuideMgr.cpp; the staged rally of the
/// first lesson is in GameGuideMgrRally.cpp.
class GameGuideMgr final : public MKBasic::Common::SceneSingletion<GameGuideMgr> {
public:
    /// The lessons that have a script.
    using Lesson = GameStateMgr::Lesson;
    using enum GameStateMgr::Lesson;

    /// A lesson of a single kick, which the guide table does not ask for.
    Routine FirstKickBall();
    /// Has the ball predict a lob from that chair's player to `x`. With a `hight` of 0 the apex is drawn.
    static void SetBallPath(Kestova::EPlayerChair chair, float x, float hight);
    void OnCollideBall(const PlayerBehaviour& player);
    static void PostEvent(int kind, Kestova::EGuideView view);

private:
    using GuideDataItem = Kestova::XmlConfig::GuideDataItem;

    void OnCreate() override;
    void OnDestroy() override;

    void GuideListener(const GuideDataItem& row);
    void OnGameStart();
    void OnAttackBall(const Ref<PlayerBehaviour>& player, Kestova::EAttackBallType);
    void OnMeetSpaceSkill(const EventMessageArgs& args);
    void OnExitCurCallBack() { waitCurGuideExit = false; }
    void OnCloseCall();
    void SpaceSkillBT();

    // The sparring matches.
    Routine HitCommonSkill();
    Routine HitMediumSkill();
    Routine WaitUseSpaceSkill();
    Routine ShowSkill(int kind);
    Routine PromptServe();

    // The staged rally.
    Routine HintHeadAndSmashAttack();
    Routine PlayInterlude();
    Routine ExplainScreen();
    Routine TeachKick();
    Routine TeachHeader();
    Routine TeachSmash();
    void PrepareRally();
    Routine WalkOwnPlayerTo(float x, float tolerance);
    /// Until the ball at `ball` is well within reach of that stroke.
    Routine WalkIntoReach(float arrowX, std::string_view stroke, Vector3 ball);
    /// Lets the player walk, with the arrow over `arrowX`, until he stands where `isThere` holds.
    Routine WalkOwnPlayer(float arrowX, std::function<bool(float)> isThere);
    /// To the spot nearest to `wished` from which he reaches the ball at `ball` with that stroke.
    Routine WalkOpponentIntoReach(float wished, std::string_view stroke, Vector3 ball);
    Routine WalkOpponentTo(float x);
    Routine OwnStrike(AttackBallData stroke);
    Routine OpponentStrike(std::string_view key, AttackBallData stroke);
    Routine UntilBallIsHeld();

    // What the scripts share.
    void Highlight(const Ref<Node>& target) const;
    /// Shows the present step until the player has read it.
    Routine Explain(Ref<Node> target);
    void Advance() const;
    Routine UntilCleared(const bool* flag);
    /// Builds one of the tutorial's templates, by its path below the game's.
    static Ref<Node> Place(std::string_view name, Node& parent);
    static UIGame& Screen();
    static KestoPlayer& Me();
    static KestoPlayer& Opponent();
    static KestovaBehaviour& Ball();

    // Each is cleared by what it waits for.
    bool waitSelfAttact = false;
    bool waitEnemyAttact = false;
    bool waitSelfColliderBall = false;
    bool waitEnemyColliderBall = false;
    bool waitColseRole = false;
    bool waitCurGuideExit = false;
    /// The own ultimate is ready.
    bool waitSelfMeetSpaceSkill = false;
    const GuideDataItem* curGuide = nullptr;

    /// Where to walk to, and how.
    Ref<Node> arrow, dragHint;
    /// Marks the smash reach.
    Ref<Node> screenArea;
};

}  // namespace EXName
