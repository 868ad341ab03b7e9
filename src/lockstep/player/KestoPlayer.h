#pragma once

#include "game/fixed/FSTransform.h"
#include "lockstep/player/AttackBallData.h"
#include "lockstep/player/PlayerBehaviour.h"
#include "lockstep/player/PlayerState.h"
#include "lockstep/skills/SkillState.h"
#include "lockstep/skills/SkillTriggerData.h"

class FS_Animator;

namespace MKFrameSync::Network {
struct UserFrameData;
}

namespace Kestova {

class AreaDetectionTool;
class KestovaBehaviour;
class StateWalk;
class UIAreaDetectionTool;

/// The steps of a stroke at which a contact has each grade. The first of a pair counts, the second does not.
struct FSAttackBallGrade {
    EColliderType GradeAt(int frame) const;

    glm::ivec2 Perfect{0};
    glm::ivec2 bad{0};
};

/// The player on one chair of the networked match. Both devices run both players from the same frames of input, so all
/// that decides play is in the structs that `WalkState` lists, and changes only in a logic step. The figure is told
/// what to show and is never asked.
///
/// As it stands it is the husky, whose ultimate is only a show; the other roles derive from it. Set-up, input and
/// walking are in KestoPlayer.cpp, the strokes in KestoPlayerStrokes.cpp, and the statistics in KestoPlayerRecord.cpp.
class KestoPlayer : public PlayerBehaviour {
public:
    /// What the developer tools put on each player as it is made. The application fills it in.
    static inline Callback<Node&> AddDeveloperParts;

    /// What the player is doing. Little but the position outlasts a rally.
    struct Logic {
        /// Of the soles.
        Fix64Vector2 position;
        /// The attack key of the last step, as an `EAttackBallType`.
        int oldState = 0;
        /// The last input that was let through was a step.
        bool isMoveIng = false;
        /// The player has walked since its last strike.
        bool CurBureauIsMove = false;
        /// Where the ball will come down on this half; 0 when it flies to the other.
        FixedPoint MoveAdsorbPoint;

        /// The running stroke, or else the last one.
        EAttackBallType curAttackState = EAttackBallType::None;
        /// The stroke's contact window is open.
        bool IsUpdateCollideDetection = false;
        bool isLimitMove = false;
        bool isLimitAttack = false;
        /// Between the take-off of a smash and its strike.
        bool isStartSamshMove = false;
        /// The ultimate has taken the ball, and has yet to strike it.
        bool hasPulledBall = false;

        void Fields(auto& field) {
            field("position", position);
            field("oldState", oldState);
            field("isMoveIng", isMoveIng);
            field("CurBureauIsMove", CurBureauIsMove);
            field("MoveAdsorbPoint", MoveAdsorbPoint);
            field("curAttackState", curAttackState);
            field("IsUpdateCollideDetection", IsUpdateCollideDetection);
            field("isLimitMove", isLimitMove);
            field("isLimitAttack", isLimitAttack);
            field("isStartSamshMove", isStartSamshMove);
            field("hasPulledBall", hasPulledBall);
        }
    };

    struct Statistics {
        /// Of this rally.
        Kestova::GameRecord gameRecord;
        // Of the whole match.
        int smashCount = 0;
        int triggerSkillCount = 0;
        int spaceSkillCount = 0;

        void Fields(auto& field) {
            field("gameRecord", gameRecord);
            field("smashCount", smashCount);
            field("triggerSkillCount", triggerSkillCount);
            field("spaceSkillCount", spaceSkillCount);
        }
    };

    /// The first player, but for `except`, whose body the segment enters or leaves.
    static Ref<KestoPlayer> FirstOnRay(Fix64Vector2 from, Fix64Vector2 to, const KestoPlayer* except = nullptr);

    // The match around the player.

    /// Takes the chair, once `ChairType` and the length of a logic step are set and the court and the ball are there.
    void InitFSCom();
    virtual void WalkState(StateWalk& walk);
    /// Makes the colliders and the figure follow a state that has been put back.
    virtual void OnStateRestored();

    void OnUpdate() override;
    void OnGameStart() override;
    void OnGameOver() override;

    Ref<KestovaBehaviour> MainBall() const;
    Fix64Vector2 BallPosition() const;
    /// Where the ball waits while this player serves.
    Fix64Vector2 ServePosition() const;
    Vector3 OnGetServeBallPos() const override { return ServePosition().ToVector3(); }
    /// The opponent's role kind.
    int EnemyType() const;
    /// The last stroke of this chair, and of the other.
    EAttackBallType MyBallType() const;
    EAttackBallType EnemyBallType() const;

    // Input.

    /// One logic step. A stroke starts when its key is let go.
    void DoServerFrame(const MKFrameSync::Network::UserFrameData& data);
    /// Only keeps the input: nothing is played ahead of the server.
    void DoClientFrame(const MKFrameSync::Network::UserFrameData& data);

    // Walking.

    Fix64Vector2 LogicPosition() const { return logic.position; }
    void SetMovePos(Fix64Vector2 pos);
    /// One step to the right for 1, and to the left for -1.
    void OnMoveServerFrame(int horizontal);
    /// Begins that stroke, unless the player is busy.
    void OnAttackCallBack(EAttackBallType kind);
    bool IsMeetMove() const { return !logic.isStartSamshMove && !logic.isLimitMove; }

    // Strokes.

    bool IsMeetAttackBall() const { return !logic.isStartSamshMove && !logic.isLimitAttack; }
    bool IsMeetSmashAttack() const;
    bool IsMeetHeadAttack() const;
    /// The stroke that suits the ball.
    EAttackBallType AutoAttack() const;
    /// Starts the stroke of that name.
    void Attack(std::string_view key);
    /// Needs a full charge.
    void UseUltimateSkill();
    void CloseContactWindow() { logic.IsUpdateCollideDetection = false; }
    /// The start of a knock-down.
    void FallDown();
    /// Seconds into the clip of an animation key at which it has that event; 0 when it has none.
    FixedPoint GetAnimEventTime(std::string_view animKey, std::string_view eventKey) const;

    // Statistics.

    Kestova::GameRecord& GameRecord() { return statistics.gameRecord; }
    int smashCount() const { return statistics.smashCount; }
    int triggerSkillCount() const { return statistics.triggerSkillCount; }
    int spaceSkillCount() const { return statistics.spaceSkillCount; }

    Logic logic;
    Statistics statistics;
    Kestova::SkillTriggerData SkillTriggerData;
    Kestova::SkillState SkillState{*this};
    PlayerState PlayerStateBase{*this};
    /// The key of each stroke and fall, as it starts.
    Event<std::string_view> OnAnimPlay;
    /// The score at the end of each rally so far.
    std::vector<Kestova::GameRecordScore> GameRecordScore;

protected:
    static constexpr std::string_view KEY_StartUlt = "KEY_StartUlt";

    void OnCreate() override;
    void OnDestroy() override;

    virtual void InitGameConfig();
    virtual void DoFrameUpdate();
    /// An event of the running clip.
    virtual void DoFrameEventCallBack(std::string_view key);
    /// An ultimate winds up, and then its splash comes.
    void ShowUltHandUp();
    virtual void ShowUltHandEffect();
    /// The strike of an ultimate.
    virtual void UseUltFirstOrder() {}

    /// A point of the court, from its distance towards the net and its height.
    Fix64Vector2 FromSoles(Fix64Vector2 offset) const;
    void PullBall(Fix64Vector2 pos, bool isShown);
    /// Strikes the main ball, wherever it is. Without a grade, the clip's timing gives one.
    void StrikeWithUltimate(EBallSkill skill, EColliderType grade = EColliderType::None);
    /// The player is at the ball at once, and the figure arrives at `figureOffset` from it (away from the net,
    /// and up) after `seconds`.
    void LeapToBall(Vector2 figureOffset, FixedPoint seconds, Ease ease);
    void Land();

private:
    void InitAnimEvent();
    void AddAreaDetectionTool(Node& holder, const XmlConfig::AareToolXml& row);
    void AddSkill(int kind, int level);
    void AddGameData();

    Fix64Vector2 MoveLimit(Fix64Vector2 pos) const;
    void OnAttackBall();

    void StartClip(std::string_view key);
    void AbandonClip();
    void ColliderDetectionUpdata();
    void SkillColliderUpdate(const std::string& clip);
    void DoFrameStartSmashBall();
    void DoFrameSmashBall();
    EColliderType AttackBallGrade() const;
    void AttackBall(KestovaBehaviour& ball, AttackBallData strike = {});

    void RecordCurGameData(const AttackBallData& strike);
    void RecordKnockDown() const;
    void OnMinGameStart();
    void OnMinGameEnd();

    Ref<FS_Animator> fS_Animator;
    /// Carries the body's collider.
    Ref<MKFrameSync::Componet::FSTransform> FSRealTransform;
    Ref<UIAreaDetectionTool> SmashAttackTool;
    OrderedMap<std::string, Ref<AreaDetectionTool>> AreaToolDic;
    OrderedMap<std::string, FSAttackBallGrade> AttackBallGradeDic;
    OrderedMap<std::string, XmlConfig::FSAnimEventDic> AnimEventDic;
    XmlConfig::Index<EAttackBallType, XmlConfig::SkillAttribute> AnimToSkillDataDic;
    XmlConfig::Index<std::string, XmlConfig::AnimationClipData> AnimationConfigDic;
    FixedPoint LeftMoveRange, RightMoveRange;
    Fix64Vector2 ServeBallPos;

    std::shared_ptr<const MKFrameSync::Network::UserFrameData> ClientFrameData;
};

}  // namespace Kestova
