#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace EXName {

using Kestova::EAttackBallType;
using Kestova::EBallSkill;
using Kestova::EColliderType;
using Kestova::EGameState;
using Kestova::EPlayerChair;
using Kestova::ESkillUseState;
using Kestova::EUltState;
using Kestova::PowerCost;
using Kestova::PowerGain;

struct PlayerSkillStruct;
struct SkillTriggerData;

/// What the match, its screen, the skills and the AI may ask of a player of the local match.
class IPlayerBehaviour : public Component {
public:
    /// The person's own player, and not a clone of it.
    virtual bool IsSelf() const = 0;
    virtual float GetBodyWight() const = 0;
    virtual EPlayerChair GetChairType() const = 0;
    virtual int GetPowerPercent() const = 0;
    virtual float GetPowerValue() const = 0;
    /// The animation allows walking and a new stroke.
    virtual bool IsAnimMeetMove() const = 0;
    virtual bool IsAnimStandby() const = 0;
    virtual bool IsCodeMeetMove() const = 0;
    virtual bool IsAIControl() const = 0;
    /// The role's kind.
    virtual int Kind() const = 0;
    virtual float MoveSpeed() const = 0;

    /// Starts the stroke of that name, or without one the stroke that suits the ball. This is also how to serve.
    virtual void OnAttack(std::string_view key = {}) = 0;
    virtual void RoleSkill() = 0;
    virtual void OnChangeSkillState(int kind, ESkillUseState state) = 0;
    virtual void OnFixedUpdate() = 0;
    /// The rally is over.
    virtual void OnGameOver() = 0;
    virtual Vector3 OnGetServeBallPos() const = 0;
    /// One frame's walk: 1 is towards the net, -1 away from it.
    virtual void OnMoveControl(float Horizontal) = 0;
    /// Steps to `pos`, as far as the player may go there.
    virtual void OnMoveControl(bool isMove, Vector3 pos, bool isAudio) = 0;
    /// Every frame of play, called by the match.
    virtual void OnUpdate() = 0;

    virtual void ResetPower() = 0;
    virtual void SetEconomizePower(float per) = 0;
    virtual void SetMoveSpeedPer(float per) = 0;
    /// Spends or gains stamina once; `type` is a `PowerChange`.
    virtual void PowerBehaviour(int type, float value) = 0;
    virtual void SetPowerValue(float power) = 0;
    virtual void UpdatePower() = 0;

    /// Fires the ultimate. The caller checks that the charge is full.
    virtual void OnUseSpaceSkill() = 0;
    virtual void OnUseMediumSkill() = 0;
    virtual void OnUseCommonSkill() = 0;
    virtual PlayerSkillStruct GetSkillData() const = 0;
    virtual SkillTriggerData& GetSkillTriggerData() = 0;
    virtual Vector3 Getpos() const = 0;
    virtual void UseUltFirstOrder() = 0;
    virtual void UseUltSecondOrder() = 0;
    virtual void UseUltThirdOrder() = 0;
};

}  // namespace EXName
