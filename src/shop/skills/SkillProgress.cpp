/*
 * Takes a snapshot of a skill's level and fragments and looks up what the next level costs.
 */
#include "shop/skills/SkillProgress.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"

namespace Kestova {

// isTop is computed from level, so level must stay declared before it.
SkillProgress::SkillProgress(const XmlConfig::GameSkill& skill)
    : level(UserData::Instance().GetSkillLevel(skill.Kind)),
      fragments(UserData::Instance().GetSkillDebrisCount(skill.Kind)),
      isTop(!GameConfigMgr::SkillsUpgrading->FindLevel(skill.Kind, level + 1)) {
    // Without a row needed stays 0, which counts as enough fragments and a full bar.
    if (const XmlConfig::SkillsUpgradingData* row = GameConfigMgr::SkillsUpgrading->FindLevel(skill.Kind, level)) {
        needed = row->upgradeCount;
        price = row->amount;
    }
}

}  // namespace Kestova
