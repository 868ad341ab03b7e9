#pragma once

#include "engine/anim/Animator.h"
#include "frame/events/EventManager.h"
#include "game/view/PlayerEffects.h"
#include "game/view/PlayerSkeletonSeries.h"
#include "localmatch/player/AttackBallData.h"
#include "localmatch/player/PlayerBehaviour.h"

class QTKObject;

namespace Kestova {
class MiniAnimEventFind;
struct GameRecordScore;
}  // namespace Kestova

namespace EXName {

class AreaDetectionTool;
class KestovaBehaviour;
class UIAreaDetectionTool;

/// The names of the strokes, which are also those of their animation states and hit zones.
namespace Stroke {
inline constexpr std::string_view Foot = "FootAttack";
inline constexpr std::string_view Head = "HeadAttack";
inline constexpr std::string_view Smash = "SmashAttack";
}  // namespace Stroke

/// A character on the court of the local match, whoever steers it. Each role derives from it to add its ultimate.
///
/// Set-up and walking are in KestoPlayer.cpp, the strokes in KestoPlayerStrokes.cpp, and stamina, charge and
/// statistics in KestoPlayerResources.cpp.
class KestoPlayer : public PlayerBehaviour {
public:
    KestoPlayer();
    ~KestoPlayer() override;

    // The match around the player.

    /// Empty until there is a ball.
    Ref<KestovaBehaviour> KestoBehaviour() const;
    Vector3 KestoPos() const;
    /// The opponent's role kind.
    int EnemyType() const;
    /// The last stroke of the other chair, and of this one.
    EAttackBallType EnemyBallType() const;
    EAttackBallType MyBallType() const;
    /// The opponent's last stroke was the bear's rain of balls.
    bool IsFacingRain() const;
    bool IsAIControl() const override;

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnGameOver() override;
    Vector3 OnGetServeBallPos() const override;

    /// The ball at `ball` would lie in that stroke's zone, with `margin` to spare on every side, were the player
    /// standing at `x`.
    bool Reaches(std::string_view stroke, Vector3 ball, float x, float margin) const;

    // Animation.

    bool IsAnimMeetMove() const override;
    bool IsAnimStandby() const override;
    bool IsAnimMove() const override;
    std::string CurAnimName() const override;
    /// Plays one of the role's variants of `key`.
    virtual void SetAnimatorPlay(std::string_view key);
    virtual std::string GetRoleAnims(std::string_view key) const;
    static EAttackBallType StrToAnimState(std::string_view text);
    void ProvocationBehaviour() override;
    void OnHitBehaviour() override;
    /// "head", "LeftHand", "RightHand", "LeftFoot" or "RightFoot".
    Ref<Node> SkeletonSeries(std::string_view path) const { return SkeletonPoint->Bone(path); }

    // Walking.

    bool IsCodeMeetMove() const override { return true; }
    void OnMoveControl(float Horizontal) override;
    void OnMoveControl(bool isMove, Vector3 pos, bool isAudio) override;
    /// Where one frame at `speed` leads: towards the net for 1, away from it for -1.
    Vector3 GetControlPos(float Horizontal, float speed) const;
    virtual void MoveClamp();
    /// Puts the player on the ground.
    void DetectionPlayerHight();
    bool IsCollsioning() const;
    /// Another body presses on this one, so that it has to give way towards its baseline.
    bool IsPushedBack() const;

    // Strokes.

    void OnAttack(std::string_view key = {}) override;
    const Kestova::XmlConfig::SkillAttribute* GetCurSkillData() const override;
    /// The stroke whose zone holds the ball now; empty when none does.
    virtual std::string_view ComputeArea() const;
    virtual bool ComputeAreaHead() const;
    virtual bool ComputeAreaFoot() const;
    bool IsMeetSmashAttack() const;
    bool IsMeetSmashAttack(Vector3 point) const;
    bool IsMeetSmashAttackArea() const;
    /// The ball's path leads through the head's zone.
    bool IsMeetHeadAttack() const;
    /// Seconds from the start of a stroke to its perfect point, and to the opening of its window.
    float GetAnimPerfectColliderTime(std::string_view key) const;
    float GetAnimEnterColliderTime(std::string_view key) const;
    /// The row that times a stroke, if the role has it.
    const Kestova::XmlConfig::AnimationEventData* GetAnimEnterColliderHight(std::string_view key) const;
    /// Draws whether a strike of that grade goes into the net.
    static bool NetPro(const AttackBallData& Data);
    /// Removes a decoy, but never the real ball.
    static void ColliderClonedBallOver(Node& cloned);
    /// Hold the ball for a second, and for two frames.
    virtual void PathPauseTime();
    virtual void PathPauseFrame();

    // Stamina, charge and skills.

    void UpdatePower() override;
    void PowerBehaviour(int type, float value) override;
    void ResetPower() override;
    void SetPowerValue(float power) override { powerValue = power; }
    void LightningBehaviour(float Power, float time) override;

    void OnAddDougCount() override;
    void OnMinDougCount() override;
    void OnClearDougCount() override;
    /// The charge is full.
    bool IsMeetUtimateSkill() const { return dougCount >= RoleConfig->role.dougCount; }
    /// Shows the charge on the score bar and the ultimate button.
    virtual void UpdateMinDougCount();

    void OnUseSpaceSkill() override;
    void RoleSkill() override {}
    void UseUltFirstOrder() override {}
    void UseUltSecondOrder() override {}
    void UseUltThirdOrder() override {}
    void OnUseMediumSkill() override;
    void OnUseCommonSkill() override;
    SkillTriggerData& RecordGameData();
    SkillTriggerData& GetSkillTriggerData() override { return RecordGameData(); }

    Ref<Animator> m_Animator;
    Ref<Kestova::PlayerSkeletonSeries> SkeletonPoint;
    Ref<::QTKObject> QTKObject;
    Ref<UIAreaDetectionTool> SmashAttackTool;
    /// Every key of an animation event, and every key that is played.
    Event<std::string_view> OnAnimKeyEvent;
    Event<std::string_view> OnAnimPlay;

    /// A type that is set here beforehand decides the next stroke.
    AttackBallData CurAttackData;
    /// Is struck as it stands at the next contact, however that is timed.
    std::optional<AttackBallData> ForceAttackData;
    /// The stroke's contact window is open.
    bool IsMeetColliderDetection = false;
    /// A frame has tested the open window for a contact. When one long frame carries the clip through the whole
    /// window, the only test comes as it closes, and a touch found then counts as a late one.
    bool hasTestedWindow = false;
    bool isTestingSkippedWindow = false;
    /// Rooted to the spot, by lightning or the tutorial.
    bool IsClampMove = false;

    // Of the whole match.
    int smashCount = 0;
    int spaceSkillCount = 0;
    std::vector<Kestova::GameRecordScore> GameRecordScore;

protected:
    void OnAwake() override;
    void InitConfigData() override;
    void OnStartPlay() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnUpdateMoveSpeedPer() override;

    virtual void AddGameData();
    virtual void InitAnimClipEvent();
    virtual void OnAnimKey(std::string_view key);
    /// The splash, caption and sound that every ultimate has.
    virtual void OnShowSpaceSkillEvent();
    virtual void AIOnUseSpaceSkill();
    virtual void OnAttackBall();
    virtual void OnMinGameEnd();
    virtual void OnFixationOneSecond_10();
    virtual void PlayMoveAudio() { footsteps.Play(); }
    virtual void StopMoveAudio() { footsteps.Stop(); }

    virtual void ColliderDetectionUpdata();
    virtual void SkillColliderUpdate(std::string_view skillKey);
    virtual void SkillColliderOver(std::string_view key);
    virtual void SmashAttackMove();
    virtual void SmashAttackMoveStop() { smashMoveX.Kill(); }
    virtual void StartSmashPause();

    /// Where the leap of a smash leads, and its two halves.
    Vector2 smashBallOffse{0};
    Tween smashMoveY;
    Tween smashMoveX;

private:
    void InitGameConfig();
    void AddAreaDetectionTool(Node& holder, const Kestova::XmlConfig::AareToolXml& row);
    void AddAnimationEvent(const std::string& clip, std::string_view key, float percent);
    void TakeChair();
    void OnMinGameStart();
    void OnGameOverAnim();

    /// The lowest and highest x. Until the serve, the server keeps to the back of its half.
    Vector2 MoveRange() const;
    void OnEnterCollsioning();

    std::string_view ChooseStroke() const;
    bool IsBallInZone(std::string_view zone) const;
    float SecondsIntoStroke(std::string_view key, float Kestova::XmlConfig::AnimationEventData::*percent) const;
    const Kestova::XmlConfig::AnimationEventData& TimingOf(std::string_view key) const;
    void TestSmashContact();
    void TestZoneContact(std::string_view skillKey);
    void ColliderPer(std::string_view skillKey);
    void StrikeBall(std::string_view key);
    void RecordAttackData(std::string_view skillKey);
    Routine HoldBall(Wait wait);

    bool IsRallyRunning() const;
    void SpendPower(float cost);
    void UpdatePowerBand();
    void SetPowerBand(int band, float speedPer);
    void RecordCurGameData();

    Kestova::XmlConfig::Index<EAttackBallType, Kestova::XmlConfig::SkillAttribute> AnimToSkillDataDic;
    Kestova::XmlConfig::Index<std::string, Kestova::XmlConfig::AareToolXml> HurAreaToolXmlDic;
    Kestova::XmlConfig::Index<std::string, Kestova::XmlConfig::AnimationClipData> AnimationConfigDic;
    Kestova::XmlConfig::Index<int, Kestova::XmlConfig::AnimationEventData> AnimationEventDic;
    OrderedMap<std::string, Ref<AreaDetectionTool>> AreaToolDic;

    /// The key that was played last; empty after a rally.
    std::string Current_AnimationClip_Name;
    /// The running stroke has had its one contact.
    bool IsMeetAttack = false;
    /// The player has walked since its last strike in this rally.
    bool CurBureauIsMove = false;
    Kestova::PlayerEffects::Footsteps footsteps;
    std::unique_ptr<SkillTriggerData> recordGameData;
    /// The AI's wait before it fires its ultimate.
    RoutineHandle waitUseSoaceSkill;
};

}  // namespace EXName
