#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/platform/SettingsStore.h"
#include "frame/patterns/Singletion.h"
#include "frame/storage/OnlineValues.h"
#include "net/wire/ProfileRecords.h"

/// Where the profile's stored values live when the game is online. It holds them under their keys, as the device's
/// store would, and turns each write into a difference for the server. A logon builds them anew from the server's copy.
///
/// Nothing that has not reached the server is held in memory only. At the end of each frame whatever is due becomes a
/// record with an id of its own, and every record stays on the device, in the same commit as the frame's other writes,
/// until the server says that it holds it. So a kill loses nothing, and a record sent again is applied once.
class NetDataCache final : public MKBasic::Common::Singletion<NetDataCache>, public MKBasic::Common::OnlineValues {
public:
    enum class ListChangeType { Insert, Delete, Update };

    NetDataCache();

    // A key that is missing is added, with the default.
    int GetInt(const std::string& key, int def) override;
    float GetFloat(const std::string& key, float def) override { return floatDic.try_emplace(key, def).first->second; }
    std::string GetString(const std::string& key, const std::string& def) override;
    std::optional<SettingsStore::Value> Find(const std::string& key) const;

    void SetInt(const std::string& key, int val) override;
    /// Floats never reach the server.
    void SetFloat(const std::string& key, float val) override { floatDic[key] = val; }
    void SetString(const std::string& key, const std::string& val) override;
    void Delete(const std::string& key) override;
    static void Save() { Log::Info("NetData.Save"); }

    /// Before a stored list deletes the values of the item under this key.
    void ListDeleteItem(const std::string& key) override;
    // The lists whose items are known by two fields report their changes themselves.
    void GrowupDataChange(int type, int id, int val, bool isNew) override;
    void SkillSlotsDataChange(int roleID, int skillID) override;
    void TalentSkillDataChange(int roleID, int skillID, int skillPos, bool isNew) override;

    /// What is pending goes to the server at the end of the frame, together with the rest of that frame's writes.
    /// While the player is not logged on it stays pending.
    void DoSend() { isDue = true; }
    /// Before each commit: makes what is due a record, sends the records that the server has not answered, and keeps
    /// all of it on the device.
    void Keep();
    /// The server holds this record of the user's now.
    void Acknowledge(uint32_t userId, uint64_t recordId);
    /// The server could not store the oldest record that it has not answered, nor will it read later ones until that
    /// comes again, which it does after a while. True for the first refusal since a record went through.
    bool OnRefused();
    /// Records that the server has not answered.
    size_t Unanswered() const { return sealed.size(); }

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

    /// Sets the bit of a block in the pending record, which the device must then keep anew.
    void Pend(KestovaTCP::ChangeType type);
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

    /// A record of the user whom `self` names, which the server may or may not hold yet.
    struct Sealed {
        uint64_t id = 0;
        KestovaTCP::UserDataChange change;
        /// On the present connection, and not answered yet.
        bool isOnWire = false;
    };

    bool CanSend() const;
    void Seal();
    void SendSealed();
    /// What the device keeps for `self`'s user comes in again, as the server will have it once it has all of it.
    void TakeUpKept();
    void Persist();
    /// For what the device keeps for the user whom `self` names.
    std::string DeviceKey(std::string_view key) const { return DeviceKey(self.accountData.userid, key); }
    static std::string DeviceKey(int32_t userId, std::string_view key);

    std::map<std::string, int> intDic;
    std::map<std::string, float> floatDic;
    std::map<std::string, std::string> stringDic;

    std::deque<Sealed> sealed;
    bool isDue = false;
    /// The device does not keep yet what memory holds.
    bool isStale = false;
    bool wasSendable = false;
    bool isRefused = false;
    /// Real seconds until records that the server refused go again.
    float retryLeft = 0;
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
