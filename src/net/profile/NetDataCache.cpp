#include "net/profile/NetDataCache.h"

#include <charconv>

#include <fmt/format.h>

#include "data/league/SuperLeagueData.h"
#include "engine/core/DateTime.h"
#include "net/login/NetCenter.h"
#include "net/profile/StoredLists.h"
#include "net/wire/ProfileChanges.h"

using namespace KestovaTCP;
using MKBasic::Net::Packet;
using Tonnel::Main::TNMain;

namespace {

constexpr std::string_view ProfileKey = "PlayerData";
constexpr std::string_view StandingsKey = "PlayerData_StandingsData";
constexpr const char* NameKey = "PlayerData_name";
constexpr const char* TaskDayKey = "PlayerData_taskUpdateTime";
constexpr std::string_view PendingKey = "PendingChanges";

/// The level comes last, for it is what marks a profile as seeded.
constexpr std::pair<const char*, int> FirstValues[] = {
    {"PlayerData_levelAward", 1},  {"PlayerData_gradingLevel", 1},    {"PlayerData_curRoleKind", 20000},
    {"PlayerData_curBallSkin", 2}, {"PlayerData_curSceneSkin", 1000}, {"PlayerData_boxState0", 1},
    {"PlayerData_boxState1", 1},   {"PlayerData_boxState2", 1},       {"PlayerData_level", 1},
};

/// No record carries the grading rewards that have been paid.
bool StaysOnDevice(std::string_view key) {
    return key.starts_with("PlayerData_gradingAward_");
}

std::string Join(std::string_view key, const auto& part) {
    return fmt::format("{}_{}", key, part);
}

/// Hands `visit` a blank item of the list that the key belongs to, if any.
void WithListOf(std::string_view key, auto visit) {
    ForEachList([&]<class Item>(const Item& blank) {
        if (key.starts_with(Join(StoredList<Item>.key, ""))) visit(blank);
    });
}

/// Takes a new value into the held block, and its difference into the pending one. False when that changes nothing.
template <class Block>
bool RecordInt(Block& held, Block& pending, std::string_view field, int32_t value) {
    int32_t difference = 0;
    ForEachInt(held, [&](std::string_view name, int32_t& number) {
        if (name == field) difference = Minus(value, std::exchange(number, value));
    });
    ForEachInt(pending, [&](std::string_view name, int32_t& sum) {
        if (name == field) sum = Plus(sum, difference);
    });
    return difference != 0;
}

std::string LastPart(const std::string& key) {
    return key.substr(key.rfind('_') + 1);
}

/// "id == 3 --- count == 5"
std::string Describe(auto item) {
    std::vector<std::string> fields;
    auto print = [&](std::string_view name, auto value) { fields.push_back(fmt::format("{} == {}", name, value)); };
    item.Fields(print);
    return fmt::format("{}", fmt::join(fields, " --- "));
}

std::vector<uint8_t> FromHex(std::string_view text) {
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t at = 0; at < bytes.size(); ++at) std::from_chars(&text[2 * at], &text[2 * at] + 2, bytes[at], 16);
    return bytes;
}

}  // namespace

int NetDataCache::GetInt(const std::string& key, int def) {
    if (StaysOnDevice(key)) return SettingsStore::Current().GetInt(DeviceKey(key), def);
    return intDic.try_emplace(key, def).first->second;
}

std::string NetDataCache::GetString(const std::string& key, const std::string& def) {
    if (StaysOnDevice(key)) return SettingsStore::Current().GetString(DeviceKey(key), def);
    return stringDic.try_emplace(key, def).first->second;
}

std::optional<SettingsStore::Value> NetDataCache::Find(const std::string& key) const {
    if (const SettingsStore::Value* kept = SettingsStore::Current().Find(DeviceKey(key))) return *kept;
    if (intDic.contains(key)) return intDic.at(key);
    if (floatDic.contains(key)) return floatDic.at(key);
    if (stringDic.contains(key)) return stringDic.at(key);
    return std::nullopt;
}

void NetDataCache::SetInt(const std::string& key, int val) {
    if (StaysOnDevice(key)) return SettingsStore::Current().SetInt(DeviceKey(key), val);
    intDic[key] = val;
    intDicChange(key);
}

void NetDataCache::SetString(const std::string& key, const std::string& val) {
    if (StaysOnDevice(key)) return SettingsStore::Current().SetString(DeviceKey(key), val);
    stringDic[key] = val;
    stringDicChange(key);
}

void NetDataCache::Delete(const std::string& key) {
    if (StaysOnDevice(key)) return SettingsStore::Current().Delete(DeviceKey(key));
    if (!intDic.erase(key) && !floatDic.erase(key)) stringDic.erase(key);
}

std::string NetDataCache::DeviceKey(std::string_view key) const {
    return fmt::format("User{}_{}", self.accountData.userid, key);
}

void NetDataCache::intDicChange(const std::string& key) {
    const std::vector<std::string> parts = Split(key, '_');
    if (parts.size() == 2) {
        if (key != "PlayerData_welfareTime") To_PlayerData(key);
    } else if (parts.size() == 3 && parts[1] == "StandingsData") {
        To_StandingsData(key);
    } else if (parts.size() > 2) {
        if (parts[1] == "taskDatas") Log::Info(" - - - - - - - - " + key);
        if (parts.back() != "MaxId") RecordField(key);
    }
}

void NetDataCache::stringDicChange(const std::string& key) {
    if (std::ranges::count(key, '_') == 1) {
        To_PlayerData(key);
    } else if (key.ends_with("_time")) {
        RecordField(key);
    }
}

void NetDataCache::To_PlayerData(const std::string& key) {
    PlayerData& held = self.playerData;
    PlayerData& pending = needSend.playerData;
    if (key == NameKey) {
        pending.name = held.name = stringDic[key];
    } else if (key == TaskDayKey) {
        const int64_t ticks = DateTime::TryParse(stringDic[key]).value_or(DateTime()).ticks;
        if (ticks == held.taskUpdateTime) return;
        pending.taskUpdateTime = Plus(pending.taskUpdateTime, Minus(ticks, std::exchange(held.taskUpdateTime, ticks)));
    } else if (intDic.contains(key)) {
        RecordInt(held, pending, LastPart(key), intDic[key]);
    }
    needSend.MakeMask(UserDataType_Base);
    DoSend();
}

void NetDataCache::To_StandingsData(const std::string& key) {
    RecordInt(self.standingsData, needSend.standingsData, LastPart(key), intDic[key]);
    needSend.MakeMask(UserDataType_Standings);
    DoSend();
}

template <class Item>
Item NetDataCache::ReadItem(const std::string& itemKey) {
    Item item;
    auto read = [&]<class Number>(std::string_view name, Number& number) {
        const std::string key = Join(itemKey, StoredName<Item>(name));
        if constexpr (std::is_same_v<Number, int64_t>) {
            number = TryParse<int64_t>(GetString(key, {})).value_or(0);
        } else {
            number = GetInt(key, 0);
        }
    };
    item.Fields(read);
    return item;
}

void NetDataCache::RecordField(const std::string& key) {
    const std::string itemKey = key.substr(0, key.rfind('_'));
    WithListOf(key, [&]<class Item>(const Item&) {
        constexpr StoredListInfo list = StoredList<Item>;
        if (list.idField.empty()) return;
        const std::string idKey = Join(itemKey, list.idField);
        if (!intDic.contains(idKey)) {
            // Only a probation skin has a field of text, its expiry, and the log tells its writes apart.
            const std::string_view complaint =
                key.ends_with("_time") ? "intDicChange方法--改动部分--中未能正确匹配tmpkey---- " : list.noIdMessage;
            return Log::Error(fmt::format("{}{}", complaint, idKey));
        }
        Record(key == idKey ? ListChangeType::Insert : ListChangeType::Update, ReadItem<Item>(itemKey));
    });
}

void NetDataCache::ListDeleteItem(const std::string& key) {
    WithListOf(key, [&]<class Item>(const Item&) { Record(ListChangeType::Delete, ReadItem<Item>(key)); });
}

void NetDataCache::GrowupDataChange(int type, int id, int val, bool isNew) {
    Record(isNew ? ListChangeType::Insert : ListChangeType::Update,
           RoleData::Role{.id = id, .type = type, .value = val});
}

void NetDataCache::SkillSlotsDataChange(int roleID, int skillID) {
    Record(ListChangeType::Insert, SkillSlotsData::SkillSlotsKind{roleID, skillID});
}

void NetDataCache::TalentSkillDataChange(int roleID, int skillID, int skillPos, bool isNew) {
    Record(isNew ? ListChangeType::Insert : ListChangeType::Update,
           TalentSkillData::TalentItem{.roleID = roleID, .skillPos = skillPos, .talentSkillID = skillID});
}

template <class Item>
void NetDataCache::Record(ListChangeType type, Item item) {
    if (!TNMain::isOnlineGame) return;
    std::vector<Item>& held = ListOf<Item>(self);
    ListChange<Item>& pending = ListOf<Item>(needSend);
    const auto known = std::ranges::find_if(held, HasKeyOf(item));

    if (type == ListChangeType::Insert) {
        held.push_back(item);
        pending.insert.push_back(item);
        EraseKey(pending.del, item);
    } else if (type == ListChangeType::Delete) {
        EraseKey(held, item);
        pending.del.push_back(item);
        std::erase_if(pending.insert, HasKeyOf(item));
        std::erase_if(pending.update, HasKeyOf(item));
    } else if (known == held.end()) {
        Log::Error(StoredList<Item>.notHeldMessage);
        Log::Error(Describe(item));
        pending.update.emplace_back();
    } else if (known->Values() == item.Values()) {
        return;
    } else {
        pending.update.push_back(Difference(item, std::exchange(*known, item)));
    }
    needSend.MakeMask(Item::Block);
    if (type == ListChangeType::Delete) DoSend();
}

void NetDataCache::DoSend() {
    NetCenter& login = NetCenter::Instance();
    if (!login.IsloginState || login.UserID() != static_cast<uint32_t>(self.accountData.userid)) return;
    while (needSend.changeType != UserDataType_Null) {
        UserDataChange rest = needSend;
        if (!login.SendUserDataChange(TakeMessageful(rest))) return;
        needSend = std::move(rest);
    }
}

void NetDataCache::SetPendingAside() {
    std::string text;
    while (needSend.changeType != UserDataType_Null) {
        text += fmt::format("{:02x} ", fmt::join(Packet::ByteArray(TakeMessageful(needSend)).value(), ""));
    }
    // What was written before any logon is nobody's.
    if (!text.empty() && self.accountData.userid != 0) SettingsStore::Current().SetString(DeviceKey(PendingKey), text);
}

void NetDataCache::TakeUpPending() {
    SettingsStore& device = SettingsStore::Current();
    for (const std::string& piece : Words(device.GetString(DeviceKey(PendingKey)))) {
        if (const auto change = Packet::Deserialize<UserDataChange>(FromHex(piece))) Append(needSend, *change);
    }
    device.Delete(DeviceKey(PendingKey));
    Apply(self, needSend);
}

void NetDataCache::ReceiveData(UserData record) {
    SetPendingAside();
    self = std::move(record);
    TakeUpPending();

    intDic.clear();
    floatDic.clear();
    stringDic.clear();
    ToDic_PlayerData();
    ToDic_StandingsData();
    ToDic_SkillData();
    ToDic_TaskData();
    ToDic_GoodsData();
    ToDic_RoleData();
    ToDic_ProbationSkinData();
    ToDic_SkillSlotsData();
    ToDic_TalentSkillData();
}

void NetDataCache::RestateChoices(const PlayerData& onServer) {
    for (const auto choice : {&PlayerData::curRoleKind, &PlayerData::curBallSkin, &PlayerData::curSceneSkin}) {
        needSend.playerData.*choice = Minus(self.playerData.*choice, onServer.*choice);
        if (needSend.playerData.*choice != 0) needSend.MakeMask(UserDataType_Base);
    }
}

void NetDataCache::ToDic_PlayerData() {
    const int64_t lastTick = DateTime::Of(9999, 12, 31, 23, 59, 59).ticks;
    stringDic[NameKey] = self.playerData.name;
    stringDic[TaskDayKey] = DateTime{std::clamp<int64_t>(self.playerData.taskUpdateTime, 0, lastTick)}.ToString();
    ToDic_Numbers(ProfileKey, self.playerData);
}

void NetDataCache::ToDic_StandingsData() {
    ToDic_Numbers(StandingsKey, self.standingsData);
}

void NetDataCache::ToDic_SkillData() {
    ToDic_List(self.skillData.skillList);
}

void NetDataCache::ToDic_TaskData() {
    ToDic_List(self.taskData.taskList);
}

void NetDataCache::ToDic_GoodsData() {
    ToDic_List(self.goodsData.goodItemList);
}

void NetDataCache::ToDic_RoleData() {
    ToDic_List(self.roleData.roleList);
}

void NetDataCache::ToDic_ProbationSkinData() {
    ToDic_List(self.probationSkinData.probationSkinList);
}

void NetDataCache::ToDic_SkillSlotsData() {
    ToDic_List(self.skillSlotsData.skillSlotsKindList);
}

void NetDataCache::ToDic_TalentSkillData() {
    ToDic_List(self.talentSkillData.talentItemList);
}

template <class Block>
void NetDataCache::ToDic_Numbers(std::string_view blockKey, Block& block) {
    ForEachInt(block, [&](std::string_view name, int32_t number) { intDic[Join(blockKey, name)] = number; });
}

template <class Item>
void NetDataCache::ToDic_List(const std::vector<Item>& items) {
    constexpr std::string_view list = StoredList<Item>.key;
    std::string previous;
    for (size_t index = 0; index < items.size(); ++index) {
        const std::string itemKey = Join(list, index);
        auto write = [&]<class Number>(std::string_view name, Number number) {
            const std::string key = Join(itemKey, StoredName<Item>(name));
            if constexpr (std::is_same_v<Number, int64_t>) {
                stringDic[key] = std::to_string(number);
            } else {
                intDic[key] = number;
            }
        };
        Item(items[index]).Fields(write);
        stringDic[previous.empty() ? Join(list, "Origin") : Join(previous, "n")] = itemKey;
        if (!previous.empty()) stringDic[Join(itemKey, "p")] = previous;
        previous = itemKey;
    }
    if (!items.empty()) intDic[Join(list, "MaxId")] = static_cast<int>(items.size());
}

// Here an update carries the whole item, and not its differences.
void NetDataCache::ReceiveOtherPlayerDataChange(UserDataChange delta) {
    ForEachList([&]<class Item>(const Item&) {
        std::vector<Item>& list = ListOf<Item>(other);
        const ListChange<Item>& change = ListOf<Item>(delta);
        list.insert(list.end(), change.insert.begin(), change.insert.end());
        for (const Item& item : change.del) EraseKey(list, item);
        for (const Item& item : change.update) std::ranges::replace_if(list, HasKeyOf(item), item);
    });
}

void NetDataCache::SeedIfNew() {
    if (self.playerData.level != 0) return;
    SettingsStore::Current().SetInt(FirstUseKey, 1);
    for (const auto& [key, value] : FirstValues) SetInt(key, value);
}

void NetDataCache::To_SuperLeagueData(int index, int val) {
    std::string_view field;
    ForEachInt(self.superLeagueData, [&](std::string_view name, int32_t) {
        if (--index == 0) field = name;
    });
    if (RecordInt(self.superLeagueData, needSend.superLeagueData, field, val))
        needSend.MakeMask(UserDataType_SuperLeague);
}

void NetDataCache::ToDic_SuperLeagueData(const SuperLeagueData& record) {
    Kestova::SuperLeagueStruct& league = Kestova::SuperLeagueData::Instance().DataStruct;
    league.level = record.level;
    league.DayOfWeek = record.dayOfWeek;
    league.weekAllGameCount = record.weekAllGameCount;
    league.weekWinAllCount = record.weekWinAllCount;
    league.curGameCount = record.curGameCount;
    league.curWinGameCount = record.curWinGameCount;
    league.weekBox = record.weekBox;
    league.participation = record.participation;
    const int boxes = record.winBoxState;
    league.winBoxState =
        boxes == 0 ? "" : fmt::format("[{}][{}][{}]", boxes / 10000 - 1, boxes % 10000 / 100 - 1, boxes % 100 - 1);
}
