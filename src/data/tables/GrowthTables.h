#pragma once

#include "data/tables/TableValues.h"

// A role's levels and grades, and how its five base values become play values.
namespace Kestova::XmlConfig {

struct Property {
    int Strength = 0;
    int Speed = 0;
    int Jump = 0;
    int Stamina = 0;
    int Guard = 0;

    void Fields(auto& field) {
        field("Strength", Strength);
        field("Speed", Speed);
        field("Jump", Jump);
        field("Stamina", Stamina);
        field("Guard", Guard);
    }
};

struct Property_Role {
    int Lv = 0;
    /// Needed to leave this level.
    int Exp = 0;
    Property Pro;

    void Fields(auto& field) {
        field("Lv", Lv);
        field("Exp", Exp);
        field("Property", Pro);
    }
};

struct RolePropertyItem {
    int Roleid = 0;
    std::vector<Property_Role> Proitems;

    void Fields(auto& field) {
        field("Roleid", Roleid);
        field("Property_Role", Proitems, Items{"Item"});
    }

    /// The highest level.
    int GetMaxGrade() const { return Proitems.empty() ? 0 : Proitems.back().Lv; }
};

struct RoleProperty {
    static constexpr CfgAttribute Cfg{GameDefine::RoleProperty, "RoleProperty"};

    /// The type of the goods that feed experience.
    int GoodsType = 0;
    /// Seconds between uses while the button is held.
    float AutoCD = 0;
    std::vector<RolePropertyItem> Items;

    void Fields(auto& field) {
        field("GoodsType", GoodsType);
        field("AutoCD", AutoCD);
        field("RolePropertyItem", Items, Engine::Items{"Item"});
    }

    void Init() { m_dic = IndexBy(Items, &RolePropertyItem::Roleid, Duplicates::KeepLast); }
    const RolePropertyItem* GetItem(int roleId) const { return RowOf(m_dic, roleId); }

    Index<int, RolePropertyItem> m_dic;
};

struct Property_Grade {
    std::string Name;
    Joined<'|', Joined<',', int>> Need;
    Property Pro;

    void Fields(auto& field) {
        field("Name", Name);
        field("Need", Need);
        field("Property", Pro);
    }

    /// What reaching this grade costs, as ids and counts. The first count is gold; the other pairs are goods.
    std::vector<glm::ivec2> GetNeeds() const;
    /// As it loads: each need is an id and a count that can be paid.
    void Check() const;
};

struct GradePropertyItem {
    int Roleid = 0;
    std::vector<Property_Grade> Proitems;

    void Fields(auto& field) {
        field("Roleid", Roleid);
        field("Property_Grade", Proitems, Items{"Item"});
    }
};

struct GradeProperty {
    static constexpr CfgAttribute Cfg{GameDefine::GradeProperty, "GradeProperty"};

    std::vector<GradePropertyItem> Items;

    void Fields(auto& field) { field("GradePropertyItem", Items, Engine::Items{"Item"}); }

    void Init() { m_dic = IndexBy(Items, &GradePropertyItem::Roleid, Duplicates::KeepLast); }
    const GradePropertyItem* GetItem(int roleId) const { return RowOf(m_dic, roleId); }

    Index<int, GradePropertyItem> m_dic;
};

/// The values between base and play values, or one base value's weights on them.
struct PropertySecondary {
    float KickSpeed = 0;
    float SmashSpeed = 0;
    float MoveSpeed = 0;
    float Reaction = 0;
    float Power = 0;
    float Gather = 0;
    float Confront = 0;

    void Fields(auto& field) {
        field("Kick", KickSpeed);
        field("Smash", SmashSpeed);
        field("Move", MoveSpeed);
        field("Reaction", Reaction);
        field("Power", Power);
        field("Gather", Gather);
        field("Confronts", Confront);
    }
};

/// Each "a/b/c" makes a play value c * (b + a * s) of a secondary value s.
struct Formulas {
    Triple KickSpeed;
    Triple KickErrorPro;
    Triple SmashSpeed;
    Triple SmashErrorPro;
    Triple MoveSpeed;
    Triple AnimRollingPro;
    Triple PowerConsume;
    Triple PowerRecover;
    Triple Confront;
    Triple GatherAirSpeed;
    Triple GatherPeasSpeed;

    void Fields(auto& field) {
        field("KickSpeed", KickSpeed);
        field("KickErrorPro", KickErrorPro);
        field("SmashSpeed", SmashSpeed);
        field("SmashErrorPro", SmashErrorPro);
        field("MoveSpeed", MoveSpeed);
        field("AnimRollingPro", AnimRollingPro);
        field("PowerConsume", PowerConsume);
        field("PowerRecover", PowerRecover);
        field("Confront", Confront);
        field("GatherAirSpeed", GatherAirSpeed);
        field("GatherPeasSpeed", GatherPeasSpeed);
    }
};

struct PropertyThirdOrderFormula : Formulas {
    Triple SmashHight;

    void Fields(auto& field) {
        Formulas::Fields(field);
        field("SmashHight", SmashHight);
    }
};

struct PropertyMap : Formulas {
    static constexpr CfgAttribute Cfg{GameDefine::PropertyMap, "PropertyMap"};

    Triple SmashHeight;
    /// The full length of each bar, and the value from which it glows.
    int StrengthMax = 0;
    int SpeedMax = 0;
    int JumpMax = 0;
    int StaminaMax = 0;
    int GuardMax = 0;
    int StrengthEX = 0;
    int SpeedEX = 0;
    int JumpEX = 0;
    int StaminaEX = 0;
    int GuardEX = 0;
    TableText StrengthName;
    TableText SpeedName;
    TableText JumpName;
    TableText StaminaName;
    TableText GuardName;
    PropertySecondary Strength;
    PropertySecondary Speed;
    PropertySecondary Jump;
    PropertySecondary Stamina;
    PropertySecondary Guard;
    XmlConfig::PropertyThirdOrderFormula PropertyThirdOrderFormula;

    void Fields(auto& field) {
        Formulas::Fields(field);
        field("SmashHeight", SmashHeight);
        field("StrengthMax", StrengthMax);
        field("SpeedMax", SpeedMax);
        field("JumpMax", JumpMax);
        field("StaminaMax", StaminaMax);
        field("GuardMax", GuardMax);
        field("StrengthEX", StrengthEX);
        field("SpeedEX", SpeedEX);
        field("JumpEX", JumpEX);
        field("StaminaEX", StaminaEX);
        field("GuardEX", GuardEX);
        field("StrengthName", StrengthName);
        field("SpeedName", SpeedName);
        field("JumpName", JumpName);
        field("StaminaName", StaminaName);
        field("GuardName", GuardName);
        field("Strength", Strength);
        field("Speed", Speed);
        field("Jump", Jump);
        field("Stamina", Stamina);
        field("Guard", Guard);
        field("PropertyThirdOrderFormula", PropertyThirdOrderFormula);
    }
};

}  // namespace Kestova::XmlConfig
