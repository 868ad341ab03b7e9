#pragma once

#include "data/tables/TableValues.h"

// Equipped skills with their levels, and talents.
namespace Kestova::XmlConfig {

/// One level of one skill.
struct SkillsUpgradingData {
    int Kind = 0;
    int level = 0;
    TableText name;
    std::string skillType;
    int explain = 0;
    /// "主动" on request, or one of the two ways in `XMLTypeDefine`.
    std::string ReleaseWay;
    std::string upgradingType;
    /// Fragments and gold to leave this level.
    int upgradeCount = 0;
    int amount = 0;
    float Time = 0;
    int Prob = 0;
    /// What it means depends on the skill.
    std::string numerical;
    float cd = 5;
    float power = 5;

    void Fields(auto& field) {
        field("Kind", Kind);
        field("level", level);
        field("name", name);
        field("skillType", skillType);
        field("explain", explain);
        field("ReleaseWay", ReleaseWay);
        field("upgradingType", upgradingType);
        field("upgradeCount", upgradeCount);
        field("amount", amount);
        field("Time", Time);
        field("Prob", Prob);
        field("numerical", numerical);
        field("cd", cd);
        field("power", power);
    }
};

struct GameSkill {
    int Kind = 0;
    /// Rows of the language table.
    int name = 0;
    int unlockExplain = 0;
    /// Gold for a fragment, once the skill is at its last level.
    int conversionPrice = 0;
    int quality = 0;
    std::string unlock;
    int adCount = 0;
    std::string type;
    /// Its group in the skills window.
    std::string skillLevel = "None";
    std::string TriggerType;
    int TriggerKind = 0;
    std::string iconPath;

    void Fields(auto& field) {
        field("Kind", Kind);
        field("name", name);
        field("explain", unlockExplain);
        field("conversionPrice", conversionPrice);
        field("quality", quality);
        field("unlock", unlock);
        field("adCount", adCount);
        field("type", type);
        field("skillLevel", skillLevel);
        field("TriggerType", TriggerType);
        field("TriggerKind", TriggerKind);
        field("iconPath", iconPath);
    }
};

struct SkillsUpgrading {
    static constexpr CfgAttribute Cfg{GameDefine::SkillsUpgradingConfig, "SkillsUpgrading"};

    std::vector<SkillsUpgradingData> SkillsUpgradings;
    std::vector<GameSkill> GameSkills;

    void Fields(auto& field) {
        field("Upgrading", SkillsUpgradings, Items{"Upgrading"});
        field("SkillConfig", GameSkills, Items{"Skill"});
    }

    void InitData();
    /// Drawn at random. A quality that no skill has is a `Failure`.
    const GameSkill& GetDataByQuality(int quality) const;
    const SkillsUpgradingData* FindLevel(int kind, int level) const;

    /// By kind, then by level.
    OrderedMap<int, Index<int, SkillsUpgradingData>> SkillsUpgradingDic;
    Index<int, GameSkill> GameSkillDic;
};

/// A role's talent slots. Each list has one entry per slot.
struct Talent {
    int kind = 0;
    Joined<'|', std::string> SkillOpenGrade;
    std::string SkillSwitch;
    /// 1 for a fixed slot, otherwise the coupons that rolling it again costs.
    Joined<'|', int> IsFixedSkill;
    Joined<'|', int> FixedSkillID;
    Joined<'|', TableText> skillName;

    void Fields(auto& field) {
        field("Kind", kind);
        field("SkillOpenGrade", SkillOpenGrade);
        field("SkillSwitch", SkillSwitch);
        field("IsFixedSkill", IsFixedSkill);
        field("FixedSkillID", FixedSkillID);
        field("skillName", skillName);
    }
};

/// A talent that a slot can roll.
struct RandomSkill {
    int roleid = 0;
    int kind = 0;
    TableText name;
    /// 1 keeps it out of the draw.
    int unlocked = 0;
    /// A `TalentType`.
    int skillType = 0;
    TableText intrduce;
    std::string grade;

    void Fields(auto& field) {
        field("roleid", roleid);
        field("kind", kind);
        field("name", name);
        field("unlocked", unlocked);
        field("skillType", skillType);
        field("intrduce", intrduce);
        field("grade", grade);
    }
};

struct TalentCfg {
    static constexpr CfgAttribute Cfg{GameDefine::TalentConfig, "TalentConfig"};

    std::vector<Talent> talents;
    std::vector<RandomSkill> randomSkills;

    void Fields(auto& field) {
        field("RoleTalent", talents, Items{"Talent"});
        field("Random", randomSkills, Items{"RandomSkill"});
    }

    void InitData();
    const Talent* GetTalentByRoleID(int roleId) const;
    const RandomSkill* GetRandomSkillByID(int roleId, int skillId) const;
    std::vector<const RandomSkill*> GetRoleSkill(int roleId) const;

    Index<int, Talent> talentDic;
    /// By role, then by kind.
    OrderedMap<int, Index<int, RandomSkill>> skillA;
};

}  // namespace Kestova::XmlConfig
