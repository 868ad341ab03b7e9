#pragma once

#include "data/GameConfigMgr.h"
#include "data/PropertyThirdOrder.h"
#include "game/match/MatchRecords.h"
#include "lockstep/player/IPlayerBehaviour.h"

namespace Kestova {

class MiniKestovaData;
class PlayerFigure;

/// What every networked player has: a chair, a role, and the stamina, speed and charge that it plays with.
class PlayerBehaviour : public IPlayerBehaviour {
public:
    struct Condition {
        FixedPoint powerValue;
        /// A factor on the cost of strokes and skills.
        FixedPoint EconomizePowerPer = 1;
        bool IsExpendPower = true;
        bool IsRegainPower = true;
        /// The stamina has run out, and none has come back yet.
        bool isExhausted = false;
        /// Until then, on the match clock, standing regains nothing.
        FixedPoint pausePowerTime;

        // Factors on the walking speed: from skills, from stamina, and from being near the ball's landing point.
        FixedPoint moveSpeedPer = 1;
        FixedPoint powerSpeedPer = 1;
        FixedPoint MoveAdsorbSpeed = 1;

        /// The ultimate's charge. It alone lasts from rally to rally.
        int dougCount = 0;

        void Fields(auto& field) {
            field("powerValue", powerValue);
            field("EconomizePowerPer", EconomizePowerPer);
            field("IsExpendPower", IsExpendPower);
            field("IsRegainPower", IsRegainPower);
            field("isExhausted", isExhausted);
            field("pausePowerTime", pausePowerTime);
            field("moveSpeedPer", moveSpeedPer);
            field("powerSpeedPer", powerSpeedPer);
            field("MoveAdsorbSpeed", MoveAdsorbSpeed);
            field("dougCount", dougCount);
        }
    };

    bool IsSelf() const final;
    EPlayerChair GetChairType() const final { return ChairType; }
    /// The sign of x on this player's half.
    FixedPoint Side() const { return ChairType == EPlayerChair::Right ? 1 : -1; }
    int Kind() const final;
    float GetBodyWight() const final { return RoleConfig->role.width; }
    Vector3 Getpos() const { return GetNode().Position(); }

    // Walking speed.

    /// Units a second.
    FixedPoint MoveSpeed() const;
    void SetMoveSpeedPer(FixedPoint per);
    /// Never quite nothing: a player without stamina still crawls.
    void SetPowerSpeedPer(FixedPoint per);

    // Stamina.

    FixedPoint PowerValue() const { return condition.powerValue; }
    void SetPowerValue(FixedPoint power) { condition.powerValue = Clamp(power, 0, MaxPowerValue); }
    float GetPowerFloatValue() const final { return PowerValue().ToFloat(); }
    int GetPowerPercent() const final { return PowerValue().ToInt(); }
    bool PowerIsYellow() const { return PowerBuffMax1 < PowerValue() && PowerValue() < PowerBuffMax2; }
    bool PowerIsGreen() const { return PowerValue() > PowerBuffMax2; }
    bool PowerIsNull() const;
    /// Spends or gains stamina once; `type` is a `PowerChange`. Nothing counts before the serve.
    void PowerBehaviour(int type, FixedPoint value);
    void ResetPower();

    // The charge.

    void OnAddDougCount() { SetDougCount(condition.dougCount + 1); }
    void OnMinDougCount() { SetDougCount(condition.dougCount - 1); }
    void OnClearDougCount();
    /// Shows the charge on the score bar and the ultimate button.
    void UpdateDougCount();
    /// The charge is full.
    bool IsMeetUtimateSkill() const { return condition.dougCount >= RoleConfig->role.dougCount; }

    EPlayerChair ChairType = EPlayerChair::Left;
    const GameConfigMgr::RoleConfigData* RoleConfig = nullptr;
    PropertyThirdOrder roleProperty;
    /// Only shown: the networked ultimates have one order.
    EUltState spaceSkillLevel = EUltState::FirstOrder;
    Ref<MiniKestovaData> GameData;
    /// All that is seen and heard of the player.
    Ref<PlayerFigure> Figure;
    Condition condition;

protected:
    /// Served or not.
    static bool IsRallyOn();

    /// Once `RoleConfig` and `roleProperty` are known.
    void InitCondition();
    /// One logic step of walking or of standing.
    void UpdatePower(bool isWalking);
    void ShowCondition();

private:
    void SetDougCount(int count);
    EPowerBand PowerBand() const;
    void OnUpdateMoveSpeedPer();

    FixedPoint moveSpeed;
    FixedPoint MaxPowerValue;
    /// For each logic step.
    FixedPoint ExpendPowerValue, RegainPowerValue;
    /// The tops of the two low bands of stamina, and their factors on the speed.
    FixedPoint PowerBuffMax1, PowerBuffMax2;
    FixedPoint PowerToMoveBuff1, PowerToMoveBuff2;
};

}  // namespace Kestova
