/*
 * Prepares the skill and talent tables for lookup once their rows are read, then answers lookups
 * by kind, level, role and quality. Both InitData methods check prices before they index, and
 * every index stores pointers into the row vectors. Those vectors must therefore not grow, shrink
 * or move after InitData, and the lookups by key find nothing before it.
 */
#include "data/tables/SkillTables.h"

namespace Kestova::XmlConfig {

void SkillsUpgrading::InitData() {
    for (const SkillsUpgradingData& row : SkillsUpgradings) {
        CheckPrice(row.amount, "leaving a level of the skill", row.Kind);
        // Of two rows with the same kind and level, the later one wins.
        SkillsUpgradingDic[row.Kind][row.level] = &row;
    }
    for (const GameSkill& skill : GameSkills) CheckPrice(skill.conversionPrice, "a fragment of the skill", skill.Kind);
    GameSkillDic = IndexBy(GameSkills, &GameSkill::Kind, Duplicates::KeepFirst);
}

const GameSkill& SkillsUpgrading::GetDataByQuality(int quality) const {
    // The groups are rebuilt at each call and die with it, but the reference is to a row of
    // GameSkills and so outlives them.
    return *Random::Pick(GroupBy(GameSkills, &GameSkill::quality).At(quality));
}

const SkillsUpgradingData* SkillsUpgrading::FindLevel(int kind, int level) const {
    // The kind is tested first because At fails on a missing key; an unknown level gives null as
    // well.
    return SkillsUpgradingDic.Contains(kind) ? RowOf(SkillsUpgradingDic.At(kind), level) : nullptr;
}

void TalentCfg::InitData() {
    for (const Talent& talent : talents) {
        // The 1 of a fixed slot passes too, being within 0 to MostPrice.
        for (const int price : talent.IsFixedSkill) CheckPrice(price, "rolling a talent of the role", talent.kind);
    }
    // Two talents for one role stop the load, since IndexBy refuses duplicates by default.
    talentDic = IndexBy(talents, &Talent::kind);
    skillA.Clear();
    for (const RandomSkill& skill : randomSkills) skillA[skill.roleid][skill.kind] = &skill;
}

const Talent* TalentCfg::GetTalentByRoleID(int roleId) const {
    const Talent* talent = RowOf(talentDic, roleId);
    if (!talent) Log::Error(fmt::format("不存在{0}角色的天赋", roleId));
    return talent;
}

const RandomSkill* TalentCfg::GetRandomSkillByID(int roleId, int skillId) const {
    return skillA.Contains(roleId) ? RowOf(skillA.At(roleId), skillId) : nullptr;
}

// Rows whose unlocked is 1 are included, so a caller that draws must leave them out itself.
std::vector<const RandomSkill*> TalentCfg::GetRoleSkill(int roleId) const {
    std::vector<const RandomSkill*> skills;
    if (!skillA.Contains(roleId)) return skills;
    for (const auto& [kind, skill] : skillA.At(roleId)) skills.push_back(skill);
    return skills;
}

}  // namespace Kestova::XmlConfig
