/*
 * Stores users, their accounts and their profiles in a database, and applies changes to the
 * profiles. Visitor finds or makes the user of a device, and Bind later gives that user an account
 * name and password. Change reads, alters and writes a profile in one transaction, together with
 * the id of the change, so that a change sent again is recognised and not applied twice.
 * LastRecords lists the ids still remembered for a device.
 */
#include "server/store/UserStore.h"

#include <random>

#include "engine/core/Log.h"
#include "net/wire/ProfileChanges.h"

namespace Server {
namespace {

using MKBasic::Net::Packet;

// Ids are drawn and not counted, so that what a device keeps for a user of one server never meets another server's.
constexpr uint32_t LowestId = 100'000'000;
// Ids must also fit the signed 32 bits of the profile's `userid`, which end at 2,147,483,647.
constexpr uint32_t HighestId = 999'999'999;

/// Of each user and device: more than a game sends without an answer, so that a resent record is always known.
constexpr int64_t RecordsKept = 64;

constexpr int32_t FirstRole = 20000;
/// The tutorial has the player fire one skill of each group.
constexpr int32_t FirstCommonSkill = 300;
constexpr int32_t FirstMediumSkill = 1000;

/// Its level is 0, by which the game knows to give it the rest of its first values.
KestovaTCP::UserData NewProfile(uint32_t userId) {
    KestovaTCP::UserData profile;
    profile.accountData.userid = static_cast<int32_t>(userId);
    // User 123400042 becomes P00042. Users whose last five digits agree get the same name, so it
    // does not identify anyone.
    profile.playerData.name = fmt::format("P{:05}", userId % 100'000);
    profile.playerData.curCommonSkill = FirstCommonSkill;
    profile.playerData.curMediumSkill = FirstMediumSkill;
    for (const int32_t skill : {FirstCommonSkill, FirstMediumSkill}) {
        profile.skillData.skillList.push_back({.kind = skill, .curCount = 1});
        profile.skillSlotsData.skillSlotsKindList.push_back({.roleID = FirstRole, .skillID = skill});
    }
    return profile;
}

}  // namespace

UserStore::UserStore(const std::filesystem::path& file) : database(file) {
    // A profile is stored as it travels.
    database.Run(R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY,
        device BLOB NOT NULL UNIQUE,
        account TEXT UNIQUE COLLATE NOCASE,
        password BLOB,
        profile BLOB NOT NULL))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS records (
        user INTEGER NOT NULL,
        device BLOB NOT NULL,
        id INTEGER NOT NULL,
        PRIMARY KEY (user, id)))");
    database.Run("CREATE INDEX IF NOT EXISTS records_of_device ON records (user, device)");
}

uint32_t UserStore::Visitor(std::string_view machineId, const std::function<bool()>& mayMakeOne) {
    const PasswordHash::Hash device = PasswordHash::Fingerprint(machineId);
    if (const auto known = database.FirstRow("SELECT id FROM users WHERE device = ?", device)) {
        return static_cast<uint32_t>(known->Int(0));
    }
    // Asked only for an unknown device, so a known one gets in whatever the answer. The 0 for a
    // refusal cannot be mistaken for a user, as ids start far above it.
    if (!mayMakeOne()) return 0;
    const uint32_t userId = UnusedId();
    // The account stays NULL until Bind sets it; UNIQUE lets any number of rows have NULL there.
    database.Run("INSERT INTO users (id, device, profile) VALUES (?, ?, ?)", int64_t{userId}, device,
                 Packet::ByteArray(NewProfile(userId)).value());
    return userId;
}

uint32_t UserStore::UnusedId() {
    std::random_device chance;
    for (;;) {
        const uint32_t userId = std::uniform_int_distribution(LowestId, HighestId)(chance);
        if (!database.FirstRow("SELECT 1 FROM users WHERE id = ?", int64_t{userId})) return userId;
    }
}

UserStore::Account UserStore::FindAccount(const std::string& name) {
    // The column ignores the case of ASCII letters, so "anna" finds "Anna", and Bind refuses the
    // one when the other is taken.
    const auto row = database.FirstRow("SELECT id, password FROM users WHERE account = ?", name);
    return row ? Account{static_cast<uint32_t>(row->Int(0)), row->Bytes(1)} : Account();
}

UserStore::Binding UserStore::Bind(uint32_t userId, const std::string& name, const PasswordHash::Hash& password) {
    // An account is set once: this check comes before the one for the name, so a bound user gets
    // this answer even when asking for his own name again.
    if (database.FirstRow("SELECT 1 FROM users WHERE id = ? AND account IS NOT NULL", int64_t{userId})) {
        return Binding::IsBoundAlready;
    }
    if (FindAccount(name).userId != 0) return Binding::NameIsTaken;
    database.Run("UPDATE users SET account = ?, password = ? WHERE id = ?", name, password, int64_t{userId});
    return Binding::Done;
}

KestovaTCP::UserData UserStore::Profile(uint32_t userId) {
    std::optional<KestovaTCP::UserData> profile = FindProfile(userId);
    if (!profile) Engine::Fail("user {} has no profile", userId);
    return std::move(*profile);
}

std::optional<KestovaTCP::UserData> UserStore::FindProfile(uint32_t userId) {
    const auto row = database.FirstRow("SELECT profile FROM users WHERE id = ?", int64_t{userId});
    return row ? Packet::Deserialize<KestovaTCP::UserData>(row->Bytes(0)) : std::nullopt;
}

UserStore::Changed UserStore::Change(uint32_t userId, const PasswordHash::Hash& device,
                                     const KestovaTCP::UserDataChange& change) {
    // SQLite integers are signed, so an id of 2^63 or more is stored as a negative number;
    // LastRecords casts it back.
    const auto id = static_cast<int64_t>(change.recordId);
    Changed result = Changed::Applied;
    const auto store = [&] {
        // The id is looked up among the records of all the user's devices. A change with id 0 is
        // applied each time and leaves no record.
        if (id != 0 && database.FirstRow("SELECT 1 FROM records WHERE user = ? AND id = ?", int64_t{userId}, id)) {
            result = Changed::Repeated;
            return;
        }
        KestovaTCP::UserData profile = Profile(userId);
        Apply(profile, change);
        const auto bytes = Packet::ByteArray(profile);
        // Nothing has been written yet, so the old profile stays and the id remains unrecorded.
        if (!bytes) {
            result = Changed::TooLarge;
            return;
        }
        database.Run("UPDATE users SET profile = ? WHERE id = ?", *bytes, int64_t{userId});
        if (id == 0) return;
        database.Run("INSERT INTO records (user, device, id) VALUES (?, ?, ?)", int64_t{userId}, device, id);
        // Row ids grow with each insert, so the highest are the newest. The 65th record of a
        // device pushes out its first, and those of the user's other devices stay.
        database.Run(R"(DELETE FROM records WHERE user = ?1 AND device = ?2 AND rowid NOT IN
            (SELECT rowid FROM records WHERE user = ?1 AND device = ?2 ORDER BY rowid DESC LIMIT ?3))",
                     int64_t{userId}, device, RecordsKept);
    };
    try {
        database.Transact(store);
    } catch (const Engine::Failure& failure) {
        // A failure inside the transaction, such as a missing profile, ends here: the caller gets
        // a result and no exception.
        Engine::Log::Error(fmt::format("a change of user {} was not stored: {}", userId, failure.what()));
        return Changed::NotStored;
    }
    return result;
}

std::vector<uint64_t> UserStore::LastRecords(uint32_t userId, const PasswordHash::Hash& device) {
    std::vector<uint64_t> ids;
    // Newest first, and no more than Change keeps.
    for (const Engine::Database::Row& row :
         database.Run("SELECT id FROM records WHERE user = ? AND device = ? ORDER BY rowid DESC LIMIT ?",
                      int64_t{userId}, device, RecordsKept)) {
        ids.push_back(static_cast<uint64_t>(row.Int(0)));
    }
    return ids;
}

}  // namespace Server
