#pragma once

#include "data/PropertyThirdOrder.h"
#include "data/profile/RoleRecords.h"
#include "data/tables/GrowthTables.h"

/// The rules of a role's growth: its level and grade, and the play values that follow from them.
namespace GrowSysHelper {

using Kestova::GrowupData;
using Kestova::XmlConfig::Property;
using Kestova::XmlConfig::PropertySecondary;

/// Both are 0 for a role that has never grown.
struct RoleLevel {
    int lv = 0;
    int exp = 0;
};

/// A role's rows of the two growth tables.
struct RoleRows {
    const Kestova::XmlConfig::Property_Grade& gradep;
    const Kestova::XmlConfig::Property_Role& rolep;
};

RoleLevel GetRoleLvInfo(const GrowupData& data, int roleId);
void SetRoleLvInfo(GrowupData& data, int roleId, int lv, int exp);
int GetGradeInfo(const GrowupData& data, int roleId);
void SetGradeInfo(GrowupData& data, int roleId, int grade);
/// Not in the tutorial, and not at the last level.
void AddRoleExp(GrowupData& data, int roleId, int exp);

/// At the stored level and grade, both raised by `nextlv`. Beyond a table's end its last row holds.
RoleRows GetRoleProperty(const GrowupData& data, int roleId, int nextlv = 0);
RoleRows GetRoleProperty(int roleId, int rolelv, int gradelv);

PropertyThirdOrder PlayValues(const RoleRows& rows);
PropertyThirdOrder GetRoleThirdOrder(int roleId);
/// An opponent's: its own role's tables, at the level and grade of the player's role.
PropertyThirdOrder RandomPropertyThirdOrder(int kind);

Property PropertyAdd(const Property& first, const Property& second);
Property PropertyReduce(const Property& first, const Property& second);
PropertySecondary ConvertSecondProperty(const Property& base);
PropertyThirdOrder ConvertThirdProperty(const PropertySecondary& secondary);

int GetRoleStrenth(const GrowupData& data, int roleId);
int GetRoleSpeed(const GrowupData& data, int roleId);
int GetRoleJump(const GrowupData& data, int roleId);
int GetRoleStamina(const GrowupData& data, int roleId);
int GetRoleGuard(const GrowupData& data, int roleId);

}  // namespace GrowSysHelper
