#pragma once

#include "data/tables/SkillTables.h"

namespace Kestova {

/// How far the player has come with a skill, as the profile has it now.
struct SkillProgress {
    explicit SkillProgress(const XmlConfig::GameSkill& skill);

    bool IsOwned() const { return fragments > 0 || level > 0; }
    bool HasEnoughFragments() const { return fragments >= needed; }
    float Share() const { return needed > 0 ? static_cast<float>(fragments) / static_cast<float>(needed) : 1; }
    /// The table's first level is 0, which an owned skill plays at; the player counts from 1.
    int ShownLevel() const { return level + 1; }
    /// "3/5"
    std::string Counter() const { return fmt::format("{0}/{1}", fragments, isTop ? "--" : std::to_string(needed)); }

    int level = 0;
    int fragments = 0;
    /// The fragments and the gold that the next level takes.
    int needed = 0;
    int price = 0;
    bool isTop = false;
};

}  // namespace Kestova
