/*
 * Holds the player's profile as keyed values and turns writes into differences that stay on the
 * device until the server has confirmed them. The shape of a key picks the block or list it
 * belongs to, and the change goes into `self` and `needSend` together. Before a settings commit,
 * `Keep` sends the records sealed earlier, seals what is due and writes both kinds of change to
 * the device; `Acknowledge` drops a record. A new profile replaces `self`, so the unconfirmed
 * changes are written out first and then applied on top of it.
 */
#include "net/profile/NetDataCache.h"

#include <charconv>
#include <random>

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
constexpr std::string_view SealedKey = "SentChanges";

/// Fewer than the server remembers for each device, so that it can name every one of them at the next logon.
constexpr size_t MostUnanswered = 32;
constexpr float RetrySeconds = 5;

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
        // The empty part leaves an underscore at the end, so that the list `A_B` does not claim
        // the key `A_Bc_0`.
        if (key.starts_with(Join(StoredList<Item>.key, ""))) visit(blank);
    });
}

/// Takes a new value into the held block, and its difference into the pending one. False when that changes nothing.
template <class Block>
bool RecordInt(Block& held, Block& pending, std::string_view field, int32_t value) {
    // With 10 held, 2 pending and a new value of 15, the difference is 5: 15 is then held and 7
    // pending. A field name that the block lacks leaves the difference at 0.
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
    // Without an underscore `npos + 1` wraps round to 0, and the whole key comes back.
    return key.substr(key.rfind('_') + 1);
}

/// "id == 3 --- count == 5"
std::string Describe(auto item) {
    std::vector<std::string> fields;
    auto print = [&](std::string_view name, auto value) { fields.push_back(fmt::format("{} == {}", name, value)); };
    item.Fields(print);
    return fmt::format("{}", fmt::join(fields, " --- "));
}

std::string ToHex(const UserDataChange& change) {
    // The padding matters, for `FromHex` reads two characters for each byte: 10 has to be `0a`.
    return fmt::format("{:02x}", fmt::join(Packet::ByteArray(change).value(), ""));
}

std::vector<uint8_t> FromHex(std::string_view text) {
    // An odd last character is dropped, and a pair that does not begin with a hex digit leaves its
    // byte at 0.
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t at = 0; at < bytes.size(); ++at) std::from_chars(&text[2 * at], &text[2 * at] + 2, bytes[at], 16);
    return bytes;
}

/// Drawn, and not counted, so that a device whose settings were lost never names a record that the server holds.
uint64_t NewRecordId() {
    std::random_device chance;
    // Two draws of 32 bits make 64, and the mask clears the top one, so an id also fits a signed
    // field. A 0 is drawn again.
    uint64_t id = 0;
    while (id == 0) id = ((uint64_t{chance()} << 32) | chance()) & INT64_MAX;
    return id;
}

/// "id:record id:record", oldest first.
std::string WriteSealed(const auto& records) {
    // No records give an empty text, which `Persist` takes as the order to delete the key.
    std::vector<std::string> words;
    words.reserve(records.size());
    for (const auto& record : records) words.push_back(fmt::format("{}:{}", record.id, ToHex(record.change)));
    return fmt::format("{}", fmt::join(words, " "));
}

template <class Sealed>
std::deque<Sealed> ReadSealed(const std::string& text) {
    std::deque<Sealed> records;
    for (const std::string& word : Words(text)) {
        const size_t colon = word.find(':');
        const auto id = TryParse<uint64_t>(word.substr(0, colon));
        const auto change = Packet::Deserialize<UserDataChange>(FromHex(word.substr(colon + 1)));
        // Without a colon both parts are the whole word, again because `npos + 1` is 0, so that
        // case is ruled out here. A word that cannot be read is dropped, and the others keep their
        // order.
        if (colon != std::string::npos && id && change) records.push_back({*id, *change});
    }
    return records;
}

}  // namespace

NetDataCache::NetDataCache() {
    // Running before the commit puts what `Keep` writes on disk together with the frame's other
    // settings.
    SettingsStore::Current().BeforeCommit.Add(this, &NetDataCache::Keep);
}

void NetDataCache::Pend(ChangeType type) {
    // `Seal` and `Persist` loop on the change type, so a difference in a block that is not marked
    // here would be passed over.
    needSend.MakeMask(type);
    isStale = true;
}

int NetDataCache::GetInt(const std::string& key, int def) {
    // The setters keep such keys out of the dictionaries, so a new profile, which clears those,
    // leaves them alone.
    if (StaysOnDevice(key)) return SettingsStore::Current().GetInt(DeviceKey(key), def);
    // A miss stores the default without recording a change. After a read with default 3, a read of
    // the same key with default 7 still gives 3, and `Find` sees the key.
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
    // Must come first, since `intDicChange` reads the value back from the dictionary.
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
    // Only the first dictionary that holds the key loses it. Nothing is recorded for the server;
    // for a list's item that is the work of `ListDeleteItem`.
    if (!intDic.erase(key) && !floatDic.erase(key)) stringDic.erase(key);
}

std::string NetDataCache::DeviceKey(int32_t userId, std::string_view key) {
    // For user 7 the pending changes lie under `User7_PendingChanges`, which keeps the players of
    // one device apart.
    return fmt::format("User{}_{}", userId, key);
}

void NetDataCache::intDicChange(const std::string& key) {
    // `PlayerData_level` has two parts and is a number of the player's block, a third part after
    // `StandingsData` names one of the standings, and other longer keys are fields of a list's
    // item.
    const std::vector<std::string> parts = Split(key, '_');
    if (parts.size() == 2) {
        if (key != "PlayerData_welfareTime") To_PlayerData(key);
    } else if (parts.size() == 3 && parts[1] == "StandingsData") {
        To_StandingsData(key);
    } else if (parts.size() > 2) {
        if (parts[1] == "taskDatas") Log::Info(" - - - - - - - - " + key);
        // `MaxId` belongs to the list as a whole and not to an item, so there is nothing to
        // record.
        if (parts.back() != "MaxId") RecordField(key);
    }
}

void NetDataCache::stringDicChange(const std::string& key) {
    if (std::ranges::count(key, '_') == 1) {
        To_PlayerData(key);
    } else if (key.ends_with("_time")) {
        // Other long keys with text, such as the links that `ToDic_List` writes between items,
        // stay in the dictionary.
        RecordField(key);
    }
}

void NetDataCache::To_PlayerData(const std::string& key) {
    PlayerData& held = self.playerData;
    PlayerData& pending = needSend.playerData;
    if (key == NameKey) {
        // The name travels whole, while the numbers and the date travel as differences that add
        // up.
        pending.name = held.name = stringDic[key];
    } else if (key == TaskDayKey) {
        // A text that is not a date counts as a default `DateTime`. The same day as before returns
        // before the block is marked.
        const int64_t ticks = DateTime::TryParse(stringDic[key]).value_or(DateTime()).ticks;
        if (ticks == held.taskUpdateTime) return;
        pending.taskUpdateTime = Plus(pending.taskUpdateTime, Minus(ticks, std::exchange(held.taskUpdateTime, ticks)));
    } else if (intDic.contains(key)) {
        // The result is not used: a number equal to the held one adds 0, yet the block is marked
        // and `DoSend` is called.
        RecordInt(held, pending, LastPart(key), intDic[key]);
    }
    Pend(UserDataType_Base);
    DoSend();
}

void NetDataCache::To_StandingsData(const std::string& key) {
    RecordInt(self.standingsData, needSend.standingsData, LastPart(key), intDic[key]);
    Pend(UserDataType_Standings);
    DoSend();
}

template <class Item>
Item NetDataCache::ReadItem(const std::string& itemKey) {
    // Puts the item together from its keys. A missing field reads as 0 and is stored as such by
    // the getters.
    Item item;
    auto read = [&]<class Number>(std::string_view name, Number& number) {
        const std::string key = Join(itemKey, StoredName<Item>(name));
        if constexpr (std::is_same_v<Number, int64_t>) {
            // `intDic` holds plain ints, so a 64-bit field is kept as text, as `ToDic_List` writes
            // it.
            number = TryParse<int64_t>(GetString(key, {})).value_or(0);
        } else {
            number = GetInt(key, 0);
        }
    };
    item.Fields(read);
    return item;
}

void NetDataCache::RecordField(const std::string& key) {
    // From `L_3_count` this takes `L_3`, to which the list's id field is then joined.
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
        // Writing the id is what inserts the item, with its other fields as the keys hold them at
        // that moment, so it should happen once for each item. Any other field counts as an
        // update, for which the id must already be there.
        Record(key == idKey ? ListChangeType::Insert : ListChangeType::Update, ReadItem<Item>(itemKey));
    });
}

void NetDataCache::ListDeleteItem(const std::string& key) {
    // The item is read from its keys, so call this while they still exist: deleted fields would
    // read as 0 and match the wrong item or none.
    WithListOf(key, [&]<class Item>(const Item&) { Record(ListChangeType::Delete, ReadItem<Item>(key)); });
}

void NetDataCache::GrowupDataChange(int type, int id, int val, bool isNew) {
    // `isNew` has to be right: `Record` appends an insert without looking for a held item, and an
    // update needs one.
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
    // Offline neither `self` nor `needSend` takes a list's change.
    if (!TNMain::isOnlineGame) return;
    std::vector<Item>& held = ListOf<Item>(self);
    ListChange<Item>& pending = ListOf<Item>(needSend);
    // Inserting and erasing can invalidate this iterator, so only the update branches below may
    // use it.
    const auto known = std::ranges::find_if(held, HasKeyOf(item));

    if (type == ListChangeType::Insert) {
        held.push_back(item);
        pending.insert.push_back(item);
        // A record holds its inserts, updates and deletions in separate lists and so loses their
        // order. Deleting an item and adding it again must leave just the insert, and the other
        // way round just the deletion.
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
        // `held` moves on with each update, so that they add up: a count that goes from 5 to 8 and
        // then to 6 pends 3 and then -2.
        pending.update.push_back(Difference(item, std::exchange(*known, item)));
    }
    Pend(Item::Block);
    // Inserts and updates are only marked here and wait in `needSend`.
    if (type == ListChangeType::Delete) DoSend();
}

bool NetDataCache::CanSend() const {
    const Ref<TNMain>& main = TNMain::Instance;
    if (!main || !main->NetCenter) return false;
    const NetCenter& login = *main->NetCenter;
    // The ids must match, or the changes of one user would go out under the logon of another.
    return login.IsloginState && login.UserID() == static_cast<uint32_t>(self.accountData.userid);
}

void NetDataCache::Keep() {
    const bool isSendable = CanSend();
    // What went out on an earlier connection may not have arrived.
    if (isSendable && !std::exchange(wasSendable, true)) {
        for (Sealed& record : sealed) record.isOnWire = false;
    }
    // Once this falls back to false, the next commit that can send marks all records as unsent.
    wasSendable = isSendable;
    // Only what an earlier commit holds goes out: a record sent before its frame is on disk would reach the server
    // while a kill could still take the frame's other writes, such as the day of a claimed gift, from the device.
    if (retryLeft > 0) retryLeft -= Time::RealDelta();
    if (isSendable && retryLeft <= 0) SendSealed();
    // While the server refuses, what comes meanwhile waits in one pending record rather than in many.
    if (isDue && isSendable && !isRefused) Seal();
    // Comes after `Seal`, so that a new record and its id are in this commit, before `SendSealed`
    // can first see them at a later one.
    Persist();
}

// Empties `needSend` into records, one message's worth at a time. From then on a record is fixed,
// and later writes gather in the emptied `needSend`, so sending it again repeats the same id with
// the same differences.
void NetDataCache::Seal() {
    while (needSend.changeType != UserDataType_Null) sealed.push_back({NewRecordId(), TakeMessageful(needSend)});
    isDue = false;
    isStale = true;
}

void NetDataCache::SendSealed() {
    size_t onWire = std::ranges::count_if(sealed, &Sealed::isOnWire);
    for (Sealed& record : sealed) {
        if (record.isOnWire) continue;
        // With 32 records unanswered the next one waits until `Acknowledge` has removed one.
        if (onWire == MostUnanswered) return;
        UserDataChange message = record.change;
        message.recordId = record.id;
        // Stopping at the first failure keeps the records in order; this one stays unsent and is
        // tried again at a later commit.
        if (!NetCenter::Instance().SendUserDataChange(message)) return;
        record.isOnWire = true;
        ++onWire;
    }
}

void NetDataCache::Acknowledge(uint32_t userId, uint64_t recordId) {
    const auto isIt = [recordId](const Sealed& record) { return record.id == recordId; };
    if (userId == static_cast<uint32_t>(self.accountData.userid)) {
        isRefused = false;
        // The record is gone from memory only; being stale makes the next `Persist` take it off
        // the device.
        isStale |= std::erase_if(sealed, isIt) > 0;
        return;
    }
    // Before the logon has built the user's profile: what the device keeps for that user.
    SettingsStore& device = SettingsStore::Current();
    const std::string key = DeviceKey(static_cast<int32_t>(userId), SealedKey);
    std::deque<Sealed> kept = ReadSealed<Sealed>(device.GetString(key));
    // Left on the device, the record would be applied by `TakeUpKept` to a profile that already
    // contains it, and a gain of 5 would count as 10.
    if (std::erase_if(kept, isIt) == 0) return;
    kept.empty() ? device.Delete(key) : device.SetString(key, WriteSealed(kept));
}

bool NetDataCache::OnRefused() {
    // All records go out again under their old ids once the wait is over. The result is true for
    // the first refusal only, until an answer for this user or a new profile clears the flag.
    for (Sealed& record : sealed) record.isOnWire = false;
    retryLeft = RetrySeconds;
    return !std::exchange(isRefused, true);
}

void NetDataCache::Persist() {
    // What was written before any logon is nobody's.
    if (!isStale || self.accountData.userid == 0) return;
    isStale = false;
    SettingsStore& device = SettingsStore::Current();
    const auto keep = [&](std::string_view key, const std::string& text) {
        text.empty() ? device.Delete(DeviceKey(key)) : device.SetString(DeviceKey(key), text);
    };
    // Works on a copy, since taking messages empties what they are taken from. The pieces carry no
    // ids, for they are not sealed yet.
    UserDataChange rest = needSend;
    std::vector<std::string> pieces;
    while (rest.changeType != UserDataType_Null) pieces.push_back(ToHex(TakeMessageful(rest)));
    keep(PendingKey, fmt::format("{}", fmt::join(pieces, " ")));
    // Both keys are written in one go, so that a change which has just moved from pending to
    // sealed is neither lost nor kept twice.
    keep(SealedKey, WriteSealed(sealed));
}

void NetDataCache::TakeUpKept() {
    const SettingsStore& device = SettingsStore::Current();
    needSend = {};
    for (const std::string& piece : Words(device.GetString(DeviceKey(PendingKey)))) {
        if (const auto change = Packet::Deserialize<UserDataChange>(FromHex(piece))) Append(needSend, *change);
    }
    sealed = ReadSealed<Sealed>(device.GetString(DeviceKey(SealedKey)));
    // The older changes go first, then the pending ones. If the server says 100, a record holds 5
    // and -2 is pending, the player sees 103.
    for (const Sealed& record : sealed) Apply(self, record.change);
    Apply(self, needSend);
    // They go first at this logon.
    isDue = needSend.changeType != UserDataType_Null;
    // Nothing is stale, because the device holds what was just read. With `wasSendable` cleared,
    // the next commit that can send treats the connection as new.
    isStale = wasSendable = isRefused = false;
    retryLeft = 0;
}

void NetDataCache::ReceiveData(UserData record) {
    // Must run while `self` still has the old user's id, which names the keys. It also saves what
    // came after the last commit, since `TakeUpKept` reads everything back from the device.
    Persist();
    self = std::move(record);
    // Has to precede the dictionaries, which are filled from `self` and should show the
    // unconfirmed changes too.
    TakeUpKept();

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
    // The records that are still to come will bring their own choices.
    UserData coming;
    coming.playerData = onServer;
    for (const Sealed& record : sealed) Apply(coming, record.change);
    for (const auto choice : {&PlayerData::curRoleKind, &PlayerData::curBallSkin, &PlayerData::curSceneSkin}) {
        // Set and not added, so that it leads from what the server will hold to what the player
        // has chosen. With 2 on the server, a record of 3 still to come and 7 chosen, 7 - 5 = 2 is
        // pending.
        needSend.playerData.*choice = Minus(self.playerData.*choice, coming.playerData.*choice);
        if (needSend.playerData.*choice != 0) Pend(UserDataType_Base);
    }
}

void NetDataCache::ToDic_PlayerData() {
    const int64_t lastTick = DateTime::Of(9999, 12, 31, 23, 59, 59).ticks;
    // These methods write to the dictionaries directly, since the setters would record the
    // server's own values as new changes.
    stringDic[NameKey] = self.playerData.name;
    // The number comes from the record and may lie outside the range of dates, so it is clamped
    // before it becomes text.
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
    // Links the items by their keys. Two items in list `L` give `L_Origin` = `L_0`, `L_0_n` =
    // `L_1`, `L_1_p` = `L_0` and an `L_MaxId` of 2. The keys count positions and not ids, and an
    // empty list writes none of them.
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
        // The copy gives `Fields` an object that is not const.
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
        // Inserts come first, then deletions, then updates: an item that is both inserted and
        // deleted ends up gone, and an update for an item not held does nothing.
        list.insert(list.end(), change.insert.begin(), change.insert.end());
        for (const Item& item : change.del) EraseKey(list, item);
        for (const Item& item : change.update) std::ranges::replace_if(list, HasKeyOf(item), item);
    });
}

void NetDataCache::SeedIfNew() {
    if (self.playerData.level != 0) return;
    SettingsStore::Current().SetInt(FirstUseKey, 1);
    // Going through `SetInt` records the values for the server as well: the level rises from 0 to
    // 1, so 1 is pending.
    for (const auto& [key, value] : FirstValues) SetInt(key, value);
}

void NetDataCache::To_SuperLeagueData(int index, int val) {
    std::string_view field;
    ForEachInt(self.superLeagueData, [&](std::string_view name, int32_t) {
        // The index counts from 1, so 3 picks the third number. An index outside the block leaves
        // the name empty, which matches no field, and nothing is marked.
        if (--index == 0) field = name;
    });
    if (RecordInt(self.superLeagueData, needSend.superLeagueData, field, val)) Pend(UserDataType_SuperLeague);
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
    // Each box takes two decimal digits and is stored one higher, which leaves 0 for no state at
    // all. 20103 splits into 2, 1 and 3 and gives `[1][0][2]`.
    const int boxes = record.winBoxState;
    league.winBoxState =
        boxes == 0 ? "" : fmt::format("[{}][{}][{}]", boxes / 10000 - 1, boxes % 10000 / 100 - 1, boxes % 100 - 1);
}
