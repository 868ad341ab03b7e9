#pragma once

#include <string_view>

#include "net/wire/ProfileRecords.h"

/// How one list of the server's record lies among the profile's stored values.
struct StoredListInfo {
    std::string_view key;
    /// Writing this field is what adds an item. None for the lists that report their changes themselves.
    std::string_view idField = {};
    // For the log: an item is written that has no such field, or that the server's copy lacks.
    std::string_view noIdMessage = {};
    std::string_view notHeldMessage = {};
};

template <class Item>
inline constexpr StoredListInfo StoredList{};

template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::SkillData::Skill>{
    .key = "PlayerData_skillList",
    .idField = "kind",
    .noIdMessage = "intDicChange方法--skill改动部分--中未能正确匹配key---- ",
    .notHeldMessage = "skillData有level curCount改动时未找到kind",
};
template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::TaskData::Task>{
    .key = "PlayerData_taskDatas",
    .idField = "id",
    .noIdMessage = "intDicChange方法--task改动部分--中未能正确匹配key---- ",
    .notHeldMessage = "taskData有pro state改动时未找到id",
};
template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::GoodsData::GoodItem>{
    .key = "PlayerData_goodsDatas",
    .idField = "id",
    .noIdMessage = "intDicChange方法--goods改动部分--中未能正确匹配key---- ",
    .notHeldMessage = "GoodsData有count改动时未找到id",
};
template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::ProbationSkinData::Skin>{
    .key = "PlayerData_probationRoleList",
    .idField = "kind",
    .noIdMessage = "intDicChange方法--probationRole改动部分--中未能正确匹配tmpkey---- ",
    .notHeldMessage = "probationSkinData有time isPossess改动时未找到kind",
};
template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::RoleData::Role>{
    .key = "PlayerData_GrowupData_growItems",
    .notHeldMessage = "roleData有value改动时未找到id type",
};
template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::SkillSlotsData::SkillSlotsKind>{
    .key = "PlayerData_skillSlotsData_skillid",
};
template <>
inline constexpr StoredListInfo StoredList<KestovaTCP::TalentSkillData::TalentItem>{
    .key = "PlayerData_talentSkillData_TalentList",
    .notHeldMessage = "TalentSkillData有talentSkillID改动时未找到roleID skillPos",
};

/// The name under which the profile stores a field of the record's item. Only a skill's level is spelt otherwise.
template <class Item>
std::string_view StoredName(std::string_view field) {
    return std::is_same_v<Item, KestovaTCP::SkillData::Skill> && field == "level" ? "Level" : field;
}
