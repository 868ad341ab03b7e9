#pragma once

#include <map>
#include <optional>

#include "engine/platform/SettingsStore.h"
#include "frame/patterns/Singletion.h"
#include "net/wire/ProfileRecords.h"

/// Where the profile's stored values live when the game is online. It holds them under their keys, as the device's
/// store would, and turns each write into a difference for the server. A logon builds them anew from the server's copy.
class NetDataCache final : public MKBasic::Common::Singletion<NetDataCache> {
public:
    enum class ListChangeType { Insert, Delete, Update };

    // A key that is missing is added, with the default.
    int GetInt(const std::string& key, int def);
    float GetFloat(const std::string& key, float def) { return floatDic.try_emplace(key, def).first->second; }
    std::string GetString(const std::string& key, const std::string& def);
    std::optional<SettingsStore::Value> Find(const std::string& key) const;

    void SetInt(const std::string& key, int val);
    /// Floats never reach the server.
    void SetFloat(const std::string& key, float val) { floatDic[key] = val; }
    void SetString(const std::string& key, const std::string& val);
    void Delete(const std::string& key);
    static void Save() { Log::Info("NetData.Save"); }

    /// Before a stored list deletes the values of the item under this key.
    void ListDeleteItem(const std::string& key);
    // The lists whose items are known by two fields report their changes themselves.
    void GrowupDataChange(int type, int id, int val, bool isNew);
    void SkillSlotsDataChange(int roleID, int skillID);
    void TalentSkillDataChange(int roleID, int skillID, int skillPos, bool isNew);

    /// Sends what is pending. Whatever no live connection takes stays pending.
    void DoSend();
    /// Leaves what is pending on the device, until its user next logs on here.
    void SetPendingAside();

    void ReceiveData(KestovaTCP::UserData record);
    /// After a reconnect, with the server's copy as it is now. A change that was lost with the connection, or made on
    /// another device, would otherwise make the next difference add up to a role, ball or court that does not exist.
    void RestateChoices(const KestovaTCP::PlayerData& onServer);
    void ReceiveOtherPlayerData(KestovaTCP::UserData record) { other = std::move(record); }
    /// The own changes that the server echoes are in place already.
    void ReceiveDataChange(const KestovaTCP::UserDataChange&) {}
    void ReceiveOtherPlayerDataChange(KestovaTCP::UserDataChange delta);
    /// Gives a profile that has never been played its first values.
    void SeedIfNew();

    /// Of the device: 1 once a profile has been seeded on it.
    static int IsFirstUse() { return SettingsStore::Current().GetInt(FirstUseKey); }

    /// The league stays on the device, so a change of it is not recorded.
    void SuperLeagueDataChange(int /*index*/, int /*intValue*/, const std::string& /*strValue*/) {}
    // Nor does the game call either of these.
    /// `index` counts the league block's fields from 1.
    void To_SuperLeagueData(int index, int val);
    static void ToDic_SuperLeagueData(const KestovaTCP::SuperLeagueData& record);

    /// The own profile as the server will hold it once `needSend` has arrived.
    KestovaTCP::UserData self;
    KestovaTCP::UserData other;
    /// Always of the user whom `self` names.
    KestovaTCP::UserDataChange needSend;

private:
    static constexpr const char* FirstUseKey = "isFirstUse";

    void intDicChange(const std::string& key);
    void stringDicChange(const std::string& key);
    void To_PlayerData(const std::string& key);
    void To_StandingsData(const std::string& key);
    /// The write of one field of a list's item.
    void RecordField(const std::string& key);
    template <class Item>
    void Record(ListChangeType type, Item item);

    template <class Item>
    Item ReadItem(const std::string& itemKey);
    // From `self` into the stored values, each block under its keys.
    void ToDic_PlayerData();
    void ToDic_StandingsData();
    void ToDic_SkillData();
    void ToDic_TaskData();
    void ToDic_GoodsData();
    void ToDic_RoleData();
    void ToDic_ProbationSkinData();
    void ToDic_SkillSlotsData();
    void ToDic_TalentSkillData();
    template <class Block>
    void ToDic_Numbers(std::string_view blockKey, Block& block);
    template <class Item>
    void ToDic_List(const std::vector<Item>& items);

    void TakeUpPending();
    /// For what the device keeps for the user whom `self` names.
    std::string DeviceKey(std::string_view key) const;

    std::map<std::string, int> intDic;
    std::map<std::string, float> floatDic;
    std::map<std::string, std::string> stringDic;
};

/// One value from a server, and the game time at which it came.
template <class T>
struct TimedNetData {
    static constexpr double Never = -1;

    void SetData(T d) {
        data = std::move(d);
        time = Time::Now();
    }
    void Rest() { time = Never; }
    bool NeedFresh(double now, double cd) const { return time == Never || time + cd < now; }

    T data{};
    double time = Never;
};
