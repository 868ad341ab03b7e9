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
