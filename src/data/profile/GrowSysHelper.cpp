/*
 * Turns a role's stored numbers into play values. GrowupData holds one number for level with
 * experience and one for the grade; these pick a row in each of two tables, and the rows' base
 * values are summed. The sum is weighted into secondary values, and a linear formula turns those
 * into what a match uses. AddRoleExp works on the stored side, raising the level by the thresholds
 * of the role's table.
 */
#include "data/profile/GrowSysHelper.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"

namespace GrowSysHelper {
namespace {

using Kestova::GameConfigMgr;
using Kestova::UserData;

constexpr int ROLELV_TYPE = 0;
constexpr int GRADE_TYPE = 1;
/// Level and experience are one stored number: the level is its millions.
constexpr int ROLELV_DIVISOR = 1000000;

// ConvertSecondProperty pairs its weights with these by index, so both orders have to change
// together.
constexpr std::array BaseValues{&Property::Strength, &Property::Speed, &Property::Jump, &Property::Stamina,
                                &Property::Guard};

template <class Item>
const auto& RowAt(const Item* item, int position) {
    // An empty table has to be caught before the clamp, whose upper bound would be -1. With 10
    // rows, position 12 gives row 9.
    if (!item || item->Proitems.empty()) Fail("a role has no rows in the growth tables");
    return item->Proitems[Clamp(position, 0, static_cast<int>(item->Proitems.size()) - 1)];
}

Property Total(const RoleRows& rows) {
    return PropertyAdd(rows.rolep.Pro, rows.gradep.Pro);
}

}  // namespace

PropertyThirdOrder PlayValues(const RoleRows& rows) {
    return ConvertThirdProperty(ConvertSecondProperty(Total(rows)));
}

RoleLevel GetRoleLvInfo(const GrowupData& data, int roleId) {
    const int value = data.GetValue(ROLELV_TYPE, roleId);
    // A stored 3000250 is level 3 with 250 experience. NeverSet is negative, so it is sorted out
    // before the division.
    return value == GrowupData::NeverSet ? RoleLevel{} : RoleLevel{value / ROLELV_DIVISOR, value % ROLELV_DIVISOR};
}

void SetRoleLvInfo(GrowupData& data, int roleId, int lv, int exp) {
    // The experience has to stay below 1000000, or it would carry over into the level.
    data.SetValue(ROLELV_TYPE, roleId, lv * ROLELV_DIVISOR + exp);
}

int GetGradeInfo(const GrowupData& data, int roleId) {
    const int value = data.GetValue(GRADE_TYPE, roleId);
    return value == GrowupData::NeverSet ? 0 : value;
}

void SetGradeInfo(GrowupData& data, int roleId, int grade) {
    data.SetValue(GRADE_TYPE, roleId, grade);
}

void AddRoleExp(GrowupData& data, int roleId, int exp) {
    const auto* levels = GameConfigMgr::RoleProperty->GetItem(roleId);
    // A role without a table gets 0 as its last level, so the check below returns before RowAt
    // could meet the missing item.
    const int last = levels ? static_cast<int>(levels->Proitems.size()) - 1 : 0;
    RoleLevel role = GetRoleLvInfo(data, roleId);
    if (UserData::Instance().isGuide || role.lv >= last) return;

    role.exp += exp;
    // One gain can cross several levels, each paid at its own threshold. With thresholds 100 and
    // 200 and a third above 50, a role at level 0 with 350 experience pays 100, then 200, and ends
    // at level 2 with 50.
    for (; role.lv < last && role.exp >= RowAt(levels, role.lv).Exp; ++role.lv) role.exp -= RowAt(levels, role.lv).Exp;
    // On reaching the last level the surplus is dropped and 1 is stored as the experience.
    SetRoleLvInfo(data, roleId, role.lv, role.lv == last ? 1 : role.exp);
}

RoleRows GetRoleProperty(const GrowupData& data, int roleId, int nextlv) {
    return GetRoleProperty(roleId, GetRoleLvInfo(data, roleId).lv + nextlv, GetGradeInfo(data, roleId) + nextlv);
}

RoleRows GetRoleProperty(int roleId, int rolelv, int gradelv) {
    // The result refers to rows inside the loaded tables and copies nothing, so it must not
    // outlive them.
    return {RowAt(GameConfigMgr::GradeProperty->GetItem(roleId), gradelv),
            RowAt(GameConfigMgr::RoleProperty->GetItem(roleId), rolelv)};
}

PropertyThirdOrder GetRoleThirdOrder(int roleId) {
    return PlayValues(GetRoleProperty(UserData::Instance().MyRoleData->GrowupData, roleId));
}

PropertyThirdOrder RandomPropertyThirdOrder(int kind) {
    const Kestova::PlayerData& player = *UserData::Instance().MyRoleData;
    const int own = player.curRoleKind.Value();
    return PlayValues(
        GetRoleProperty(kind, GetRoleLvInfo(player.GrowupData, own).lv, GetGradeInfo(player.GrowupData, own)));
}

Property PropertyAdd(const Property& first, const Property& second) {
    // Starting from a copy means that a field outside BaseValues keeps the value it has in
    // `first`.
    Property sum = first;
    for (const auto value : BaseValues) sum.*value += second.*value;
    return sum;
}

Property PropertyReduce(const Property& first, const Property& second) {
    Property difference = first;
    for (const auto value : BaseValues) difference.*value -= second.*value;
    return difference;
}

PropertySecondary ConvertSecondProperty(const Property& base) {
    using Secondary = PropertySecondary;
    const Kestova::XmlConfig::PropertyMap& map = *GameConfigMgr::PropertyMap;
    const std::array weights{map.Strength, map.Speed, map.Jump, map.Stamina, map.Guard};
    Secondary secondary;
    for (const auto value : {&Secondary::KickSpeed, &Secondary::SmashSpeed, &Secondary::MoveSpeed, &Secondary::Reaction,
                             &Secondary::Power, &Secondary::Gather, &Secondary::Confront}) {
        for (size_t index = 0; index < weights.size(); ++index) {
            // Each secondary value is a weighted sum of the five base values. If KickSpeed has
            // weight 0.5 for Strength and 0.2 for Speed, 10 Strength and 20 Speed add 5 + 4 = 9.
            secondary.*value += weights[index].*value * static_cast<float>(base.*BaseValues[index]);
        }
    }
    return secondary;
}

PropertyThirdOrder ConvertThirdProperty(const PropertySecondary& secondary) {
    const Kestova::XmlConfig::PropertyMap& map = *GameConfigMgr::PropertyMap;
    // Here x is the slope, y the offset and z the overall scale: (2, 10, 0.5) with value 5 gives
    // 0.5 * (10 + 2 * 5) = 10.
    const auto apply = [](Vector3 formula, float value) { return formula.z * (formula.y + formula.x * value); };
    return {.KickSpeed = apply(map.KickSpeed, secondary.KickSpeed),
            .SmashSpeed = apply(map.SmashSpeed, secondary.SmashSpeed),
            .SmashHight = apply(map.SmashHeight, secondary.SmashSpeed),
            .MoveSpeed = apply(map.MoveSpeed, secondary.MoveSpeed),
            .PowerConsume = apply(map.PowerConsume, secondary.Power),
            .PowerRecover = apply(map.PowerRecover, secondary.Power)};
}

int GetRoleStrenth(const GrowupData& data, int roleId) {
    return Total(GetRoleProperty(data, roleId)).Strength;
}

int GetRoleSpeed(const GrowupData& data, int roleId) {
    return Total(GetRoleProperty(data, roleId)).Speed;
}

int GetRoleJump(const GrowupData& data, int roleId) {
    return Total(GetRoleProperty(data, roleId)).Jump;
}

int GetRoleStamina(const GrowupData& data, int roleId) {
    return Total(GetRoleProperty(data, roleId)).Stamina;
}

int GetRoleGuard(const GrowupData& data, int roleId) {
    return Total(GetRoleProperty(data, roleId)).Guard;
}

}  // namespace GrowSysHelper
