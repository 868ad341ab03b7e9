#pragma once

namespace EXName {

/// What one side brings to a local match. A skill of 0 is none.
struct PlayerSkillStruct {
    /// The role.
    int kind = 0;
    int gradingLevel = 0;
    int curMediumSkill = 0;
    int curMediumSkillLevel = 0;
    int curCommonSkill = 0;
    int curCommonSkillLevel = 0;
};

}  // namespace EXName
