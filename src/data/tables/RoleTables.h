#pragma once

#include "data/tables/TableValues.h"
#include "engine/fixed/FixedPoint.h"

// The roles, and how their strokes are timed. A row belongs to the role whose kind its own exceeds by less than 10000.
namespace Kestova::XmlConfig {

/// A band of stamina, written "maxPower/moveBuff/skillBuff".
struct powerBuff {
    int maxPower = 0;
    float moveBuff = 0;
    float skillBuff = 0;
};
void ParseField(const FieldText& field, powerBuff& band);

struct RoleXml {
    int kind = 0;
    TableText name;
    float width = 0;
    float speed = 0;
    /// Full stamina.
    float power = 0;
    float powerConsume = 0;
    float powerRecovery = 0;
    /// The grades at which the ultimate's orders open.
    Joined<'|', std::string> skillOpenGrade;
    std::string skillSwitch;
    std::string SkillGrade1;
    std::string SkillGrade2;
    std::string SkillGrade3;
    /// Before talents add any.
    int SkillSlots = 0;
    /// Exhausted up to this, and tired up to the next.
    powerBuff attenuation1;
    powerBuff attenuation2;
    Pair ServeBallPos;
    Pair GradeOffse;
    /// The charge at which the ultimate is ready.
    int dougCount = 0;
    Triple PersonalDataPer = {Vector3(1)};
    TableText BackGround;
    Pair SmashBallOffset;

    void Fields(auto& field) {
        field("Kind", kind);
        field("name", name);
        field("width", width);
        field("speed", speed);
        field("power", power);
        field("powerConsume", powerConsume);
        field("powerRecovery", powerRecovery);
        field("SkillOpenGrade", skillOpenGrade);
        field("SkillSwitch", skillSwitch);
        field("SkillGrade1", SkillGrade1);
        field("SkillGrade2", SkillGrade2);
        field("SkillGrade3", SkillGrade3);
        field("SkillSlots", SkillSlots);
        field("attenuation1", attenuation1);
        field("attenuation2", attenuation2);
        field("ServeBallPos", ServeBallPos);
        field("gradeOffse", GradeOffse);
        field("dougCount", dougCount);
        field("PersonalDataPer", PersonalDataPer);
        field("BackGround", BackGround);
        field("SmashBallOffset", SmashBallOffset);
    }
};

struct RoleXmls {
    static constexpr CfgAttribute Cfg{GameDefine::RoleConfig, "RoleConfig"};

    std::vector<XmlConfig::RoleXml> RoleXml;

    void Fields(auto& field) { field("RoleData", RoleXml); }
};

/// What a stroke costs.
struct SkillAttribute {
    int kind = 0;
    EAttackBallType SkillKey = EAttackBallType::None;
    float timeScale = 1;
    float reducePower = 0;
    /// The bone that meets the ball.
    std::string SkeletonSeries;

    void Fields(auto& field) {
        field("Kind", kind);
        field("name", SkillKey);
        field("kestovaScale", timeScale);
        field("reducePower", reducePower);
        field("SkeletonSeries", SkeletonSeries);
    }
};

struct SkillConfigs {
    static constexpr CfgAttribute Cfg{GameDefine::SkillConfig, "SkillConfig"};

    std::vector<SkillAttribute> SkillData;

    void Fields(auto& field) { field("SkillData", SkillData); }
};

struct AnimationClipData {
    int kind = 0;
    std::string name;
    float animTimeScale = 0;
    /// The hit area that the clip uses.
    std::string HarmAreaKey;

    void Fields(auto& field) {
        field("Kind", kind);
        field("name", name);
        field("animTimeScale", animTimeScale);
        field("HarmAreaKey", HarmAreaKey);
    }
};

struct AnimationClipDatas {
    static constexpr CfgAttribute Cfg{GameDefine::AnimClipConfig, "AnimationClipConfig"};

    std::vector<XmlConfig::AnimationClipData> AnimationClipData;

    void Fields(auto& field) { field("AnimationClipData", AnimationClipData); }
};

/// A stroke's contact window and grades, in percent of its clip.
struct AnimationEventData {
    int kind = 0;
    /// "前踢" kick, "头踢" header, "扣球" smash, or "扣球位移", the leap of a smash.
    std::string type;
    std::string name;
    Pair FootOffse;
    float inPer = 0;
    float outPer = 0;
    float PerfectPoint = 0;
    /// The four ranges are tested in this order.
    Pair GoodPerRandom;
    Pair PerfectPerRandom;
    Pair BadPerRandom;
    Pair MissPerRandom;

    void Fields(auto& field) {
        field("Kind", kind);
        field("type", type);
        field("name", name);
        field("Offse", FootOffse);
        field("inPer", inPer);
        field("outPer", outPer);
        field("PerfectPoint", PerfectPoint);
        field("goodPer", GoodPerRandom);
        field("PerfectPer", PerfectPerRandom);
        field("badPer", BadPerRandom);
        field("missPer", MissPerRandom);
    }
};

struct AnimationEventDatas {
    static constexpr CfgAttribute Cfg{GameDefine::AnimClipEventConfig, "DataConfig"};

    std::vector<XmlConfig::AnimationEventData> AnimationEventData;

    void Fields(auto& field) { field("Data", AnimationEventData); }
};

/// A hit area: a sector of a ring, in degrees clockwise from straight up.
struct AareToolXml {
    int kind = 0;
    std::string name;
    float outsideRadius = 0;
    float insideRadius = 0;
    float startAngle = 0;
    float endAngle = 0;
    Pair offset;
    /// The row that times it.
    int AnimationEventKind = 0;
    Pair perfectPoint;

    void Fields(auto& field) {
        field("Kind", kind);
        field("name", name);
        field("outsideRadius", outsideRadius);
        field("insideRadius", insideRadius);
        field("startAngle", startAngle);
        field("endAngle", endAngle);
        field("offset", offset);
        field("AnimationEventKind", AnimationEventKind);
        field("perfectPoint", perfectPoint);
    }
};

struct AareToolXmls {
    static constexpr CfgAttribute Cfg{GameDefine::HurtConfig, "HurtConfig"};

    std::vector<XmlConfig::AareToolXml> AareToolXml;

    void Fields(auto& field) { field("HurtData", AareToolXml); }
};

/// An event of the networked match, at a percentage of a clip.
struct FSAnimationEvent {
    int kind = 0;
    std::string animKey;
    int per = 0;
    std::string parameter;
    std::string clipName;

    void Fields(auto& field) {
        field("kind", kind);
        field("animKey", animKey);
        field("per", per);
        field("parameter", parameter);
        field("clipName", clipName);
    }
};

struct FSAnimationEventDatas {
    static constexpr CfgAttribute Cfg{GameDefine::FSAnimationEventDatas, "Config"};

    std::vector<FSAnimationEvent> AnimationEventData;

    void Fields(auto& field) { field("Data", AnimationEventData); }
};

/// A stroke's grades in the networked match, in percent of its clip.
struct AttackGrade {
    int kind = 0;
    std::string animkey;
    IntPair PerfectPerRandom;
    IntPair BadPerRandom;
    std::string clipName;

    void Fields(auto& field) {
        field("kind", kind);
        field("animkey", animkey);
        field("perfect", PerfectPerRandom);
        field("bad", BadPerRandom);
        field("clipName", clipName);
    }
};

struct AttackGrades {
    static constexpr CfgAttribute Cfg{GameDefine::FSAttackGrade, "Config"};

    std::vector<AttackGrade> AttackGradeData;

    void Fields(auto& field) { field("Data", AttackGradeData); }
};

/// The events of one animation key.
struct FSAnimEventDic {
    /// Seconds into the clip of the first such event; 0 when there is none.
    FixedPoint GetEventTime(std::string_view eventKey) const;

    std::string animkey;
    float clipLength = 0;
    std::vector<FSAnimationEvent> eventList;
};

}  // namespace Kestova::XmlConfig
