#pragma once

#include "data/GameEnums.h"

// The enumerations that both kinds of match and their screens share.
namespace Kestova {

enum class EPlayerChair { None = -1, Left, Right };
ENUM_NAMES(EPlayerChair, None, Left, Right)

constexpr EPlayerChair Opposite(EPlayerChair chair) {
    if (chair == EPlayerChair::None) return chair;
    return chair == EPlayerChair::Left ? EPlayerChair::Right : EPlayerChair::Left;
}

/// `GameStart` is the start of each rally, and `MinGameEnd` its end.
enum class EGameState {
    None,
    Guide,
    TakeTheField,
    GameStart,
    MinGameEnd,
    ExitGame,
    GameOver,
    BallNet,
    GoHall,
    Advertising,
    Settle,
    ResetGame,
};

enum class EGameMode { None, Common, SuperLeague };

/// The grade of a strike.
enum class EColliderType { None, bad, perfect, miss, good };

/// What a strike can carry to the ball. Up to 1200 these are the kinds of equipped skills.
enum class EBallSkill {
    None = 0,
    HighLiftBall = 600,
    ComeNetBall = 700,
    CloakingBall = 800,
    LightningBall = 900,
    QuickBall = 1000,
    ClonedBall = 1200,
    MomentMoveBall = 1300,
    ShockWaveBall = 1400,
    RainBall = 1500,
    CycloneSmashBall = 1600,
};

enum class EVictoryType : unsigned char { none, common, spring, whup, strikeBack };

/// The order of a role's ultimate.
enum class EUltState { None, FirstOrder, SecondOrder, ThirdOrder };

enum class ESkillUseState { None, UseIng, Over };

/// The kinds of the skills that stay with their holder. Those that ride on the ball are in `EBallSkill`.
enum class EPlayerSkill { InfinitePower = 100, EconomizePower = 200, QuickMove = 300, AutoStop = 400, SlowBall = 500 };

/// The conditions on which a skill fires, by the numbers that the skill catalogue gives them. Each kind of match has
/// its own reading of them.
enum class ESkillTriggerID {
    /// Smashes in a row.
    skill_1000 = 1000,
    /// Soon after the last strike.
    skill_2000 = 2000,
    /// Yellow stamina.
    skill_3000 = 3000,
    /// Any strike of a local match, and none of a networked one.
    skill_4000 = 4000,
    /// A header, or a kick while tired.
    skill_5000 = 5000,
    /// Any strike.
    skill_6000 = 6000,
    /// A second strike in a row that no step came before.
    skill_7000 = 7000,
    /// Every third strike, but no smash.
    skill_8000 = 8000,
    /// Out of stamina.
    skill_9000 = 9000,
};

enum class EPlayerState { None, StateRepel, StateHit };

/// The `type` of a player's `PowerBehaviour`.
enum PowerChange : int { PowerCost, PowerGain };

/// The colours of the stamina bar.
enum EPowerBand : int { Exhausted, Tired, Fresh };

/// What an advert is watched for.
enum class EADTypeKestova {
    HallReward,
    SignReward,
    ShopSkin,
    SkillUnlock,
    SettleResurrection,
    SettleReward,
    BoxReward,
    MySticalBoxReward,
    UpGradeDouble,
    None,
};
ENUM_NAMES(EADTypeKestova, HallReward, SignReward, ShopSkin, SkillUnlock, SettleResurrection, SettleReward, BoxReward,
           MySticalBoxReward, UpGradeDouble, None)

}  // namespace Kestova

namespace EXName {

/// The shape of the local ball's flight.
enum class EPathType { none, parabola, line };

}  // namespace EXName
