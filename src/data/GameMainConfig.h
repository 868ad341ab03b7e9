#pragma once

#include "data/GameEnums.h"
#include "data/PropertyThirdOrder.h"
#include "engine/Engine.h"
#include "engine/fixed/FixedPoint.h"
#include "frame/config/CfgAttribute.h"

namespace Kestova {

/// The kinds of the roles are its multiples, and every lesser kind of skin is a ball or a court.
inline constexpr int RoleKindStep = 10000;

/// The tuning asset: the language, the developers' switches, and the feel of matches and screens.
struct GameMainConfig {
    static constexpr MKBasic::Common::CfgAttribute Cfg{"Assets/Games/Kestova/GameConfig/KestoMainConfig.asset"};

    /// Husky, bull, scientist, Taoist bear, panda, monkey.
    enum class RoleType { 哈士奇, 牛牛, 科学家, 道士熊, 熊猫, 猴子 };

    Kestova::GameLanguage GameLanguage = Kestova::GameLanguage::English;
    bool OutPutFPS = false;
    /// Fixes the opponent and its AI, and lets the tutorial be skipped.
    bool testActive = false;
    /// The developer keys and the cheat window.
    bool testInput = false;
    RoleType roleType = RoleType::哈士奇;
    float minNetHight = 0;
    float maxNetHight = 0;
    bool FSShowRealPos = false;
    bool FSUseAnimEvent = false;
    bool rightPlayIsAI = false;
    PropertyThirdOrder leftProperty;
    PropertyThirdOrder rightProperty;
    /// The AI uses its ultimate.
    bool isAutoSpace = false;
    /// Strokes cost stamina.
    bool isDeductPower = false;
    bool AutoStart = false;
    /// The ball stays with the server until the serve.
    bool IsFollwBall = false;
    bool IsShowCollisionArea = false;
    float ballSpeed = 9;
    float goodSpeedPer = 1;
    float perfectSpeedPer = 1;
    float badSpeedPer = 1;
    float FootAttackSpeedPer = 1;
    float HeadAttackSpeedPer = 1;
    float SmashAttackPer = 1;
    /// Chances in percent that a strike of each grade goes into the net.
    int goodPer = 0;
    int perfect = 0;
    int bad = 0;
    /// How far from the net balls are aimed, per tier.
    std::vector<Vector2> BallFallPointRange = std::vector<Vector2>(7);
    int tipsPro = 30;
    float StartMatchAnim = 0.5f;
    float StopMtMatchoveY = 0.25f;
    float waitStartTime = 2;
    float StartGameAnim = 2;
    float VsScaleAnim = 2;
    Vector2 ScreenGridSize;
    bool DrawScreenGrid = false;
    bool DrawScreenPath = false;
    Curve UIMatchingVsCurve;
    Curve SmashMoveYCurve;
    Curve BallSpeedCurve;
    Curve MeetSkillCurve;
    AILevelStr AILevel = AILevelStr::引导;
    int AILevelIndex = 0;
    float CameraShakeMaxSize = 0;
    float CameraShakeStretchTime = 0;
    /// What a planned flight must clear.
    float netHight = 4;
    /// The two control points of the networked ball's easing.
    Vector4 KestoCanveParames;
    /// That easing, once `CreatCanve` has built it.
    std::function<FixedPoint(FixedPoint)> KestoCanve;
    /// Builds such an easing from its two control points. The networked ball's rules make it, so the app fills this in
    /// before the asset loads.
    static inline std::function<std::function<FixedPoint(FixedPoint)>(Vector4 points)> CanveOf;

    void Fields(auto& field) {
        field("GameLanguage", GameLanguage);
        field("OutPutFPS", OutPutFPS);
        field("testActive", testActive);
        field("testInput", testInput);
        field("roleType", roleType);
        field("minNetHight", minNetHight);
        field("maxNetHight", maxNetHight);
        field("FSShowRealPos", FSShowRealPos);
        field("FSUseAnimEvent", FSUseAnimEvent);
        field("rightPlayIsAI", rightPlayIsAI);
        field("leftProperty", leftProperty);
        field("rightProperty", rightProperty);
        field("isAutoSpace", isAutoSpace);
        field("isDeductPower", isDeductPower);
        field("AutoStart", AutoStart);
        field("IsFollwBall", IsFollwBall);
        field("IsShowCollisionArea", IsShowCollisionArea);
        field("ballSpeed", ballSpeed);
        field("goodSpeedPer", goodSpeedPer);
        field("perfectSpeedPer", perfectSpeedPer);
        field("badSpeedPer", badSpeedPer);
        field("FootAttackSpeedPer", FootAttackSpeedPer);
        field("HeadAttackSpeedPer", HeadAttackSpeedPer);
        field("SmashAttackPer", SmashAttackPer);
        field("goodPer", goodPer);
        field("perfect", perfect);
        field("bad", bad);
        field("BallFallPointRange", BallFallPointRange);
        field("tipsPro", tipsPro);
        field("StartMatchAnim", StartMatchAnim);
        field("StopMtMatchoveY", StopMtMatchoveY);
        field("waitStartTime", waitStartTime);
        field("StartGameAnim", StartGameAnim);
        field("VsScaleAnim", VsScaleAnim);
        field("ScreenGridSize", ScreenGridSize);
        field("DrawScreenGrid", DrawScreenGrid);
        field("DrawScreenPath", DrawScreenPath);
        field("UIMatchingVsCurve", UIMatchingVsCurve);
        field("SmashMoveYCurve", SmashMoveYCurve);
        field("BallSpeedCurve", BallSpeedCurve);
        field("MeetSkillCurve", MeetSkillCurve);
        field("AILevel", AILevel);
        field("AILevelIndex", AILevelIndex);
        field("CameraShakeMaxSize", CameraShakeMaxSize);
        field("CameraShakeStretchTime", CameraShakeStretchTime);
        field("netHight", netHight);
        field("KestoCanveParames", KestoCanveParames);
    }

    void CreatCanve();
    void Init() { CreatCanve(); }

    /// The kind of the opponent while `testActive` is on.
    int rightKind() const { return (static_cast<int>(roleType) + 1) * RoleKindStep; }
};
ENUM_NAMES(GameMainConfig::RoleType, 哈士奇, 牛牛, 科学家, 道士熊, 熊猫, 猴子)

}  // namespace Kestova
