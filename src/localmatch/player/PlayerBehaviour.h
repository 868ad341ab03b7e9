#pragma once

#include "data/GameConfigMgr.h"
#include "localmatch/player/IPlayerBehaviour.h"
#include "localmatch/player/PlayerState.h"

namespace Kestova {
class GameMgr;
struct GameRecord;
}  // namespace Kestova

namespace EXName {

class KestoSkillBase;
class MiniKestovaData;

/// What every player of the local match has: a chair, a role, stamina, the charge and the equipped skills.
class PlayerBehaviour : public IPlayerBehaviour {
public:
    /// Seconds for which an empty bar regains nothing.
    static constexpr float pausePowerRegainCD = 5;
    /// The share of the walking speed that is left without stamina.
    static constexpr float ExhaustedSpeedPer = 0.2f;
    /// Of a standing player's node.
    static constexpr float StandingHeight = 0.5f;
    static constexpr float UnsetMoveRange = -1;

    bool IsSelf() const final;
    /// The opponent, and not a clone of it.
    bool IsEnemy() const;
    EPlayerChair GetChairType() const final { return ChairType; }
    /// The sign of x on this player's half.
    float Side() const { return ChairType == EPlayerChair::Right ? 1.0f : -1.0f; }
    int Kind() const final;
    float GetBodyWight() const final { return RoleConfig->role.width; }
    const PropertyThirdOrder& RoleProperty() const { return roleProperty; }
    Vector3 Getpos() const override { return GetNode().Position(); }
    void SetPos(Vector3 pos) { GetNode().SetPosition(pos); }
    /// This rally's statistics.
    Kestova::GameRecord& GameRecord();

    virtual bool IsAnimMove() const = 0;
    /// The name of the current animation state.
    virtual std::string CurAnimName() const = 0;
    /// The row of the running stroke; none outside a stroke.
    virtual const Kestova::XmlConfig::SkillAttribute* GetCurSkillData() const = 0;
    virtual void ProvocationBehaviour() = 0;
    /// Knocks the player down.
    virtual void OnHitBehaviour() = 0;
    /// The player returned a lightning ball: it costs `Power` and roots the player for `time` seconds.
    virtual void LightningBehaviour(float /*Power*/, float /*time*/) {}
    virtual void PlayOnePerfect() {}

    // Walking.

    float MoveSpeed() const final;
    float MoveSpeedPer() const { return moveSpeedPer; }
    void SetMoveSpeedPer(float per) override;
    float PowerSpeedPer() const { return powerSpeedPer; }
    void SetPowerSpeedPer(float per);

    // Stamina and charge.

    float GetPowerValue() const override { return powerValue; }
    int GetPowerPercent() const final { return static_cast<int>(powerValue); }
    bool PowerIsYellow() const;
    bool PowerIsGreen() const;
    bool PowerIsNull() const;
    void SetEconomizePower(float per) override { EconomizePowerPer = per; }

    virtual void OnAddDougCount();
    virtual void OnMinDougCount();
    virtual void OnClearDougCount() { dougCount = 0; }
    EUltState SpaceSkillLevel() const { return spaceSkillLevel; }
    void SetSpaceSkillLevel(EUltState order) { spaceSkillLevel = order; }

    // Equipped skills.

    /// Empty for a kind that is no skill's.
    Ref<KestoSkillBase> AddSkill(int kind, int level);
    Ref<KestoSkillBase> GetSkillBase(int kind) const;
    PlayerSkillStruct GetSkillData() const final;
    /// Rolls every chance skill.
    void UseProbSkill();
    /// Offers every condition skill at a contact, and returns those that fired.
    std::vector<EBallSkill> UseTriggerSkills();
    /// Offers the first condition skill, and returns its kind whether or not it fired.
    int UseTriggerSkill();
    void UseSkill(int kind);
    /// For the tutorial: fires a skill whatever its chance or condition.
    void ForceUseProbSkill(int kind);
    /// The first skill in use that rides on the ball.
    std::optional<EBallSkill> UseSkilIng() const;
    void OnChangeSkillState(int kind, ESkillUseState state) final;
    /// Passes a skill's `Property` on to the match screen.
    void OnSkillStatePre(int kind);
    /// The glow of a chance skill, and that of a condition skill.
    void Test0();
    void Test1();

    EPlayerChair ChairType = EPlayerChair::Left;
    bool IsCloned = false;
    Ref<Kestova::GameMgr> GameMgr;
    Ref<MiniKestovaData> GameData;
    const Kestova::GameConfigMgr::RoleConfigData* RoleConfig = nullptr;
    PropertyThirdOrder roleProperty;
    /// The running stroke, or else the last one.
    EAttackBallType curAttackState = EAttackBallType::None;
    std::unique_ptr<PlayerState> PlayerStateBase;
    Vector2 ServeBallPos{0};

    float moveSpeed = 0;
    float MoveAdsorbSpeed = 1;
    float LeftMoveRange = UnsetMoveRange;
    float RightMoveRange = UnsetMoveRange;

    float powerValue = 1;
    /// A factor on every cost.
    float EconomizePowerPer = 1;
    /// The percentage of each cost that an AI pays.
    float DampingPowerPer = 100;
    bool IsExpendPower = true;
    /// Otherwise an empty bar refills at once.
    bool isPausePowerRegain = true;
    /// The game time before which standing regains nothing.
    double pausePowerRegain = 0;
    int dougCount = 0;

    OrderedMap<int, Ref<KestoSkillBase>> SkillDic;
    OrderedMap<int, ESkillUseState> SkillUseState;
    /// In the order in which they started.
    std::vector<int> SkillUserIngList;
    /// Bars the chance skills.
    bool IsBanUseSkill = false;
    /// Firings of equipped skills in this match.
    int triggerSkillCount = 0;

protected:
    /// Served or not.
    static bool IsRallyOn();

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override { OnFixedUpdate(); }

    /// At creation, when the chair is not known yet.
    virtual void OnAwake() = 0;
    virtual void InitConfigData();
    /// On the first frame, once the play values are taken.
    virtual void OnStartPlay() = 0;
    virtual void InitSkills();
    virtual void OnUpdateMoveSpeedPer() {}

    /// Where screen effects that follow this player hang.
    Ref<Node> ScreenAnchor() const;

    std::shared_ptr<Kestova::GameRecord> gameRecord;

private:
    bool OfferTriggerSkill(KestoSkillBase& skill);
    void ShowSkillIcon(int kind);

    float moveSpeedPer = 0;
    float powerSpeedPer = 1;
    EUltState spaceSkillLevel = EUltState::None;
};

}  // namespace EXName
