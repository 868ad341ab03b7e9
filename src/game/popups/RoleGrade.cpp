/*
 * Turns grade names into positions in gradeArray, so that grades compare as numbers, and derives
 * from them how far a role's ultimate is open.
 */
#include "game/popups/RoleGrade.h"

#include "data/GameConfigMgr.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"

namespace Kestova::RoleGrade {

int CanverGrade(std::string_view grade) {
    return static_cast<int>(std::ranges::find(gradeArray, grade) - gradeArray.begin());
}

int GetRoleCurGrade(int kind) {
    return CanverGrade(GrowSysHelper::GetRoleProperty(UserData::Instance().MyRoleData->GrowupData, kind).gradep.Name);
}

EUltState GetRoleSkillGrade(int kind) {
    const std::vector<std::string>& opening = GameConfigMgr::GetRoleConfig(kind).role.skillOpenGrade;
    const int grade = GetRoleCurGrade(kind);
    // If the opening grades are C, B and A, a role at B+ (5) first fails at A (7), so the result
    // is index 2.
    const auto closed = std::ranges::find_if(opening, [grade](const auto& name) { return CanverGrade(name) > grade; });
    return closed == opening.end() ? EUltState::SecondOrder : static_cast<EUltState>(closed - opening.begin());
}

}  // namespace Kestova::RoleGrade
