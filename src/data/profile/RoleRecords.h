#pragma once

#include "data/GameEnums.h"
#include "engine/Engine.h"
#include "frame/storage/SLinkList.h"

// What the profile keeps per role. Each list is short, so it is searched where it lies.
namespace Kestova {

using MKBasic::Common::SInt;
using MKBasic::Common::SLinkList;
using MKBasic::Common::SString;
using MKBasic::Common::SStruct;

struct SkillSlotsKind : SStruct<SkillSlotsKind> {
    SInt roleID;
    SInt skillID;

    void Fields(auto& field) {
        field("roleID", roleID);
        field("skillID", skillID);
    }
};

/// The skills that each role has equipped.
class SkillSlotsData : public SStruct<SkillSlotsData> {
public:
    void Fields(auto& field) { field("skillid", skillid); }

    /// The role's own, and those that its talents add.
    static int SlotCount(int roleId);
    /// In the order of equipping. Those that no longer have a slot are unequipped.
    std::vector<int> GetSkills(int roleId);
    /// Equips the skill, or unequips it when it is equipped. The caller minds the number of slots.
    void SetSkills(int roleId, int skillId);
    bool IsUseSkill(int roleId, int skillId) const { return skillId != 0 && Slot(roleId, skillId); }

    SLinkList<SkillSlotsKind> skillid;

private:
    Ref<SkillSlotsKind> Slot(int roleId, int skillId) const;
};

struct TalentItem : SStruct<TalentItem> {
    SInt roleID;
    SInt talentSkillID;
    SInt skillPos{-1};

    void Fields(auto& field) {
        field("roleID", roleID);
        field("talentSkillID", talentSkillID);
        field("skillPos", skillPos);
    }
};

/// The talents in each role's slots.
class TalentSkillData : public SStruct<TalentSkillData> {
public:
    void Fields(auto& field) { field("TalentList", TalentList); }

    std::vector<Ref<TalentItem>> Gettalents(int roleId) const;
    Ref<TalentItem> GetSkillByPos(int roleId, int position) const;
    bool Owns(int roleId, int skillId) const;
    void SetSkill(int roleId, int skillId, int position);
    int GetTalentCountByType(int roleId, TalentType type) const;

    SLinkList<TalentItem> TalentList;
};

struct GrowupItem : SStruct<GrowupItem> {
    SInt type;
    SInt id;
    SInt value;

    void Fields(auto& field) {
        field("type", type);
        field("id", id);
        field("value", value);
    }
};

/// The roles' levels and grades, as numbers by type and role. `GrowSysHelper` gives them their meaning.
class GrowupData : public SStruct<GrowupData> {
public:
    static constexpr int NeverSet = -100;

    void Fields(auto& field) { field("growItems", growItems); }

    int GetValue(int type, int id) const;
    void SetValue(int type, int id, int value);

    SLinkList<GrowupItem> growItems;

private:
    Ref<GrowupItem> Item(int type, int id) const;
};

}  // namespace Kestova
