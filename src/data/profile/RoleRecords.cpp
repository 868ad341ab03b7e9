/*
 * Looks up and changes the per-role lists of skills, talents and growth numbers by linear search.
 * An entry is identified by its role and skill, its role and position, or its type and id, and
 * setting a talent or growth number overwrites the matching entry before a new one is added.
 * Talents feed back into skills, since they can widen the number of slots that GetSkills allows.
 * New skills and changes to talents and growth are also passed to OnlineValues.
 */
#include "data/profile/RoleRecords.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/storage/OnlineValues.h"

namespace Kestova {

int SkillSlotsData::SlotCount(int roleId) {
    const TalentSkillData& talents = UserData::Instance().MyRoleData->talentSkillData;
    // A role with 2 slots of its own and one talent of type SkillSlots has 3. The talents come
    // from the open profile, so UserData must have read it before.
    return GameConfigMgr::GetRoleConfig(roleId).role.SkillSlots +
           talents.GetTalentCountByType(roleId, TalentType::SkillSlots);
}

std::vector<int> SkillSlotsData::GetSkills(int roleId) {
    const int slots = SlotCount(roleId);
    std::vector<int> skills;
    // SetSkills below removes entries from `skillid`, so the walk goes over the result of ToList
    // and not over the list itself.
    for (const Ref<SkillSlotsKind>& slot : skillid.ToList()) {
        const int skill = slot ? slot->skillID.Value() : 0;
        // Blank entries and other roles' are passed over, and of repeated ones only the one that
        // Slot finds counts. With 2 slots and stored skills 5, 7, 5, 9, the skills 5 and 7 are
        // returned and 9 is unequipped.
        if (skill == 0 || slot->roleID.Value() != roleId || Slot(roleId, skill) != slot) continue;
        if (std::ssize(skills) < slots) {
            skills.push_back(skill);
        } else {
            // The skill is known to be equipped here, so this toggle can only remove it.
            SetSkills(roleId, skill);
        }
    }
    return skills;
}

void SkillSlotsData::SetSkills(int roleId, int skillId) {
    const Ref<SkillSlotsKind> equipped = Slot(roleId, skillId);
    if (!equipped) {
        const Ref<SkillSlotsKind> slot = skillid.AddLast();
        slot->roleID.SetValue(roleId);
        slot->skillID.SetValue(skillId);
        return MKBasic::Common::OnlineValues::Current().SkillSlotsDataChange(roleId, skillId);
    }
    skillid.Remove(*equipped);

    // With a role's last skill goes a slot that was never filled in, if there is one.
    const auto slotOf = [this](int role) {
        return skillid.Find([role](auto& slot) { return slot.roleID.Value() == role; });
    };
    if (const Ref<SkillSlotsKind> blank = slotOf(0); blank && !slotOf(roleId)) skillid.Remove(*blank);
}

Ref<SkillSlotsKind> SkillSlotsData::Slot(int roleId, int skillId) const {
    return skillid.Find([&](auto& slot) { return slot.roleID.Value() == roleId && slot.skillID.Value() == skillId; });
}

std::vector<Ref<TalentItem>> TalentSkillData::Gettalents(int roleId) const {
    std::vector<Ref<TalentItem>> talents = TalentList.ToList();
    std::erase_if(talents, [&](const Ref<TalentItem>& talent) {
        if (talent->roleID.Value() != roleId) return true;
        // Of several talents at one position, only the one that GetSkillByPos finds is kept, so a
        // repeat is neither listed nor counted twice for slots.
        const bool isRepeat = GetSkillByPos(roleId, talent->skillPos.Value()) != talent;
        if (isRepeat) Log::Info(fmt::format("重复值：{}", talent->skillPos.Value()));
        return isRepeat;
    });
    return talents;
}

Ref<TalentItem> TalentSkillData::GetSkillByPos(int roleId, int position) const {
    return TalentList.Find(
        [&](auto& item) { return item.roleID.Value() == roleId && item.skillPos.Value() == position; });
}

bool TalentSkillData::Owns(int roleId, int skillId) const {
    return std::ranges::any_of(Gettalents(roleId),
                               [=](const Ref<TalentItem>& talent) { return talent->talentSkillID.Value() == skillId; });
}

void TalentSkillData::SetSkill(int roleId, int skillId, int position) {
    Ref<TalentItem> talent = GetSkillByPos(roleId, position);
    // `!talent` tells whether the position was still empty, so it has to be read before AddLast
    // fills `talent`.
    MKBasic::Common::OnlineValues::Current().TalentSkillDataChange(roleId, skillId, position, !talent);
    if (!talent) talent = TalentList.AddLast();
    talent->roleID.SetValue(roleId);
    talent->talentSkillID.SetValue(skillId);
    talent->skillPos.SetValue(position);
}

int TalentSkillData::GetTalentCountByType(int roleId, TalentType type) const {
    return static_cast<int>(std::ranges::count_if(Gettalents(roleId), [&](const Ref<TalentItem>& talent) {
        // A talent without a row in the role's table counts for no type.
        const auto* row = GameConfigMgr::talentCfg->GetRandomSkillByID(roleId, talent->talentSkillID.Value());
        return row && row->skillType == static_cast<int>(type);
    }));
}

int GrowupData::GetValue(int type, int id) const {
    const Ref<GrowupItem> item = Item(type, id);
    return item ? item->value.Value() : NeverSet;
}

void GrowupData::SetValue(int type, int id, int value) {
    Ref<GrowupItem> item = Item(type, id);
    // As in SetSkill, the flag for a new entry must be taken before the entry is added.
    MKBasic::Common::OnlineValues::Current().GrowupDataChange(type, id, value, !item);
    if (!item) item = growItems.AddLast();
    item->type.SetValue(type);
    item->id.SetValue(id);
    item->value.SetValue(value);
}

Ref<GrowupItem> GrowupData::Item(int type, int id) const {
    return growItems.Find([&](auto& item) { return item.type.Value() == type && item.id.Value() == id; });
}

}  // namespace Kestova
