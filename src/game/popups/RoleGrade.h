#pragma once

#include <array>
#include <string_view>

#include "game/MatchEnums.h"

/// The grades that a role is trained through.
namespace Kestova::RoleGrade {

inline constexpr std::array<std::string_view, 10> gradeArray{"C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+", "S"};

/// A grade's position; one past the last for a name that is none.
int CanverGrade(std::string_view grade);
int GetRoleCurGrade(int kind);
/// The highest order of its ultimate that the player's role has opened.
EUltState GetRoleSkillGrade(int kind);

}  // namespace Kestova::RoleGrade
