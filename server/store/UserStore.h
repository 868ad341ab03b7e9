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

    /// With an empty path nothing is kept.
    explicit UserStore(const std::filesystem::path& file);

    /// The user of a device, who is made at the first visit unless `mayMakeOne` says no. 0 for none.
    uint32_t Visitor(
        std::string_view machineId, const std::function<bool()>& mayMakeOne = [] { return true; });
    /// Names do not differ by case. There is no user 0.
    Account FindAccount(const std::string& name);
    Binding Bind(uint32_t userId, const std::string& name, const PasswordHash::Hash& password);

    /// A `Failure` for a user who does not exist.
    KestovaTCP::UserData Profile(uint32_t userId);
    /// False, and nothing changes, when the profile would no longer fit into one message.
    bool Change(uint32_t userId, const KestovaTCP::UserDataChange& change);

private:
    uint32_t UnusedId();

    Engine::Database database;
};

}  // namespace Server
