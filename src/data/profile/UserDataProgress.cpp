// The profile's level, grading and skills.
#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"

namespace Kestova {
namespace {

using XmlConfig::GradingData;

// Compared with `Level_Name`, which the table supplies, so a tier renamed there has to be renamed
// here for its players to keep their stars.
constexpr std::string_view LowestTier = "bronze";

int StarsIn(const GradingData& tier) {
    return tier.GradingCount * tier.StarsCount;
}

}  // namespace

// The comparison is strict, so an exactly full bar does not raise the level: with 100 needed and
// 80 stored, gaining 20 leaves 100 on the same level, and gaining 21 moves up with 1 left. An
// early return leaves `Upgrade` as the previous call set it.
void UserData::PlayersUpgrade(int exp) {
    const XmlConfig::LevelRewardXML& table = *GameConfigMgr::LevelRewardXML;
    const int lastLevel = static_cast<int>(table.LevelRewards.size()) - 1;
    const int before = MyRoleData->level.Value();
    if (isGuide || before > lastLevel + 1) return;

    int level = before;
    int total = MyRoleData->exp.Value() + exp;
    const auto needed = [&] { return table.GetLevelReward(level).levelExperience; };
    // `needed` sees `level` by reference: the body subtracts the cost of the level being left, and
    // the next test reads that of the level just reached.
    for (; level < lastLevel && total > needed(); ++level) total -= needed();
    if (level >= lastLevel) total = std::min(total, needed());

    Upgrade = {before, std::max(level, 0)};
    MyRoleData->level.SetValue(Upgrade[1]);
    MyRoleData->exp.SetValue(total);
    UpdateRoleData();
    if (level > before) EventManager::PostEvent(EventKey::UIHall_UpgradeAwards);
}

// With 3 paid and 5 reached, this gives the rewards of 4 and 5. The same list comes back until
// `UpdateLevleReawrdCallBack` runs.
std::vector<AwardItem> UserData::UpdateLevleReawrd() const {
    std::vector<AwardItem> rewards;
    for (int level = MyRoleData->levelAward.Value() + 1; level <= MyRoleData->level.Value(); ++level) {
        const std::vector<AwardItem> items = GameConfigMgr::LevelRewardXML->GetLevelReward(level).GetAwardItems();
        rewards.insert(rewards.end(), items.begin(), items.end());
    }
    return rewards;
}

// Reads the level afresh, so call it before the level can rise again: levels gained since the list
// was made are marked too.
void UserData::UpdateLevleReawrdCallBack() {
    MyRoleData->levelAward.Add(MyRoleData->level.Value() - MyRoleData->levelAward.Value());
}

// If the lowest tier has 3 sub-levels of 3 stars, 3 stars give sub-level 3 with 3 lit, 4 give
// sub-level 2 with 1, and 10 give the next tier's first star.
GradingData UserData::GetLocalGameData(int level) const {
    const XmlConfig::GameConfigData& table = *GameConfigMgr::GameData;
    int stars = std::max(level == -1 ? MyRoleData->gradingLevel.Value() : level, 0);
    // From the sum of all tiers on, stars count without limit on the last row: the sum itself
    // shows 1, two more show 3. This also keeps the loop below from running past the last tier.
    if (stars >= table.GradingCount) {
        GradingData top = table.LevelDataList.at(table.LevelDataList.size() - 1);
        top.StarsCount = stars - table.GradingCount + 1;
        return top;
    }
    // A full row of stars still belongs to its sub-level, and a full tier to that tier.
    auto tier = table.LevelDataList.begin();
    for (; stars > StarsIn(*tier); ++tier) stars -= StarsIn(*tier);
    // The floor of 0 matters where a sub-level has a single star: having none would give -1 / 1,
    // and one sub-level too many.
    const int climbed = std::max(stars - 1, 0) / tier->StarsCount;

    GradingData grading = *tier;
    grading.GradingCount -= climbed;
    grading.StarsCount = stars - climbed * tier->StarsCount;
    grading.GameCount = {};
    return grading;
}

// Sub-level 2 of 3 with 1 of 3 stars adds 1 + 3 * (3 - 2) = 4 to the tiers of lower `kind`.
// `GetLocalGameData` goes by list order, so the two agree only while the rows ascend by `kind`.
int UserData::GrtGradingLevel(const GradingData& grading) {
    const std::vector<GradingData>& tiers = GameConfigMgr::GameData->LevelDataList;
    int stars = 0;
    for (const GradingData& tier : tiers) {
        if (tier.kind < grading.kind) stars += StarsIn(tier);
        if (tier.kind != grading.kind) continue;
        stars += grading.StarsCount;
        // The last tier ignores the sub-level. The test compares addresses, so the loop must not
        // copy its rows.
        if (&tier != &tiers.back()) stars += tier.StarsCount * (tier.GradingCount - grading.GradingCount);
    }
    return stars;
}

void UserData::UpdateGrading() {
    EventManager::PostEvent(EventKey::USER_DATA_GradingUpdate);
}

void UserData::AddGradingLevel() {
    if (!isGuide) SetGradingLevel(MyRoleData->gradingLevel.Value() + 1);
}

void UserData::MinusGradingLevel() {
    if (GetLocalGameData().Level_Name != LowestTier) SetGradingLevel(MyRoleData->gradingLevel.Value() - 1);
}

void UserData::SetGradingLevel(int level) {
    // A stored value compares with what it last saw, so it looks again first.
    MyRoleData->gradingLevel.Read();
    MyRoleData->gradingLevel.SetValue(level);
    UpdateGrading();
    if (services.sendGrading) services.sendGrading(level);
}

int UserData::GetSkillLevel(int kind) const {
    return CurUsableSkillDic.Contains(kind) ? CurUsableSkillDic.At(kind)->Level.Value() : 0;
}

int UserData::GetSkillDebrisCount(int kind) const {
    return CurUsableSkillDic.Contains(kind) ? CurUsableSkillDic.At(kind)->curCount.Value() : 0;
}

void UserData::AddSkillDebris(int kind, int count) {
    if (!CurUsableSkillDic.Contains(kind)) {
        CurUsableSkillDic[kind] = MyRoleData->skillList.AddLast();
        CurUsableSkillDic[kind]->kind.SetValue(kind);
    }
    const Ref<SkillData> skill = CurUsableSkillDic.At(kind);
    if (!skill) return Log::Error(fmt::format("卧槽？？？不可能没有：{}", kind));
    skill->curCount.Add(count);
}

// A price of 200 takes 200 gold; an exchange at -50 adds 50. Without a record for the skill
// nothing is charged.
void UserData::UpGradeSkill(int kind, int subCount, int curGold, bool exchange) {
    if (!CurUsableSkillDic.Contains(kind)) return;
    SkillData& skill = *CurUsableSkillDic.At(kind);
    skill.curCount.Add(-subCount);
    if (!exchange) skill.Level.Add(1);
    UpdateGold(-curGold);
    EventManager::PostEvent(EventKey::UISkil_OnUpgrading, {"", kind}, false);
}

void UserData::GiveStarterSkills() {
    constexpr int QuickFeet = 300, FastBall = 1000;
    // A non-zero `starter` ends it at once. It is set even when no slot has room, so a later call
    // does not try again to equip the skill.
    const auto give = [this](SInt& starter, int kind) {
        if (starter.Value() != 0) return;
        starter.SetValue(kind);
        if (!CurUsableSkillDic.Contains(kind)) AddSkillDebris(kind, 1);
        SkillSlotsData& slots = MyRoleData->skillSlotsData;
        const int role = MyRoleData->curRoleKind.Value();
        const bool hasRoom = std::ssize(slots.GetSkills(role)) < slots.SlotCount(role);
        if (hasRoom && !slots.IsUseSkill(role, kind)) slots.SetSkills(role, kind);
    };
    give(MyRoleData->curCommonSkill, QuickFeet);
    give(MyRoleData->curMediumSkill, FastBall);
}

bool UserData::DetectionSkillUnlock() const {
    const XmlConfig::SkillsUpgrading& table = *GameConfigMgr::SkillsUpgrading;
    return std::ranges::any_of(table.GameSkills, [&](const XmlConfig::GameSkill& skill) {
        // A skill without a record is looked up at level 0, and no row means no upgrade. Each
        // skill is measured against the whole of the gold.
        const XmlConfig::SkillsUpgradingData* row = table.FindLevel(skill.Kind, GetSkillLevel(skill.Kind));
        return row && GetSkillDebrisCount(skill.Kind) >= row->upgradeCount &&
               MyRoleData->playerGold.Value() >= row->amount;
    });
}

}  // namespace Kestova
