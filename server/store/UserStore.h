#pragma once

#include <functional>

#include "engine/platform/Database.h"
#include "net/wire/ProfileRecords.h"
#include "server/store/PasswordHash.h"

namespace Server {

/// The users, their accounts and their profiles. Everybody starts as the visitor of a device, and stays that device's
/// visitor after binding an account.
class UserStore {
public:
    struct Account {
        uint32_t userId = 0;
        PasswordHash::Hash password;
    };

    enum class Binding { Done, NameIsTaken, IsBoundAlready };
    /// `Repeated`: a record that the store holds already, which changes nothing. `NotStored`: the disk is full or
    /// failing, and nothing has changed.
    enum class Changed { Applied, Repeated, TooLarge, NotStored };

    /// With an empty path nothing is kept.
    explicit UserStore(const std::filesystem::path& file);

    /// The user of a device, who is made at the first visit unless `mayMakeOne` says no. 0 for none.
    uint32_t Visitor(
        std::string_view machineId, const std::function<bool()>& mayMakeOne = [] { return true; });
    /// Names do not differ by case. There is no user 0.
    Account FindAccount(const std::string& name);
    Binding Bind(uint32_t userId, const std::string& name, const PasswordHash::Hash& password);

    /// A `Failure` for a user who does not exist, or whose stored profile cannot be read.
    KestovaTCP::UserData Profile(uint32_t userId);
    /// None in those cases.
    std::optional<KestovaTCP::UserData> FindProfile(uint32_t userId);
    /// Applies a record whole or not at all. A record with an id is applied once, and the device that sent it is
    /// remembered with it. Nothing changes when the profile would no longer fit into one message.
    Changed Change(uint32_t userId, const PasswordHash::Hash& device, const KestovaTCP::UserDataChange& change);
    /// The ids of the last records that the device sent for the user, newest first. They are as many as a game may
    /// have sent without hearing back.
    std::vector<uint64_t> LastRecords(uint32_t userId, const PasswordHash::Hash& device);

    /// For tests that fill the disk.
    Engine::Database& File() { return database; }

private:
    uint32_t UnusedId();

    Engine::Database database;
};

}  // namespace Server
