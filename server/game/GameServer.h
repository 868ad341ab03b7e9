#pragma once

#include <map>

#include "rooms/wire/ServerListRecords.h"
#include "rooms/wire/TableRecords.h"
#include "server/game/TableRules.h"
#include "server/net/Listener.h"

namespace Server {

class Table;

/// The server of the online match. It has no open tables: the platform server reserves each for two users, who then log
/// on here and sit down. Everything runs on the loop.
class GameServer {
public:
    /// Whether this is the digest of that user's password. It must be quick: every table's frames wait for it.
    using LogonCheck = std::function<bool(uint32_t userId, std::string_view digest)>;

    static constexpr uint16_t ServerId = 1;

    /// Port 0 takes a free one. Fails when it cannot listen there. The logon deadline is the rules'.
    GameServer(EventLoop& eventLoop, const std::string& address, uint16_t port, LogonCheck check,
               const TableRules& tableRules = {}, const ConnectionLimits& limits = {});
    ~GameServer();

    uint16_t Port() const { return listener.Port(); }
    size_t TableCount() const { return tables.size(); }
    /// Its line in the server list, for a client that reaches this machine as `host`.
    tagGameServer Entry(const std::string& host) const;

    /// The users are in the order of their chairs, and leave any earlier table. None when all tables are taken.
    /// `onOver` is called once, in a later turn of the loop, when the match has been played out, left or never come to.
    std::optional<uint16_t> ReserveTable(const std::array<uint32_t, 2>& users, std::function<void()> onOver);

private:
    class Client;

    /// A user's table, and the chair that it keeps for him.
    struct Place {
        Table* table = nullptr;
        size_t chair = 0;
    };

    std::optional<Place> PlaceOf(uint32_t userId) const;
    CMD_GR_TableInfo TableInfo() const;
    void Remove(uint16_t number, const std::array<uint32_t, 2>& users);

    EventLoop& loop;
    const LogonCheck checkLogon;
    const TableRules rules;
    std::map<uint16_t, std::unique_ptr<Table>> tables;
    /// By user.
    std::map<uint32_t, uint16_t> reservations;
    std::map<uint32_t, Engine::Ref<Client>> clients;
    /// By chair.
    std::array<Engine::Ref<Client>, 2> atTestTable;
    Listener listener;
};

}  // namespace Server
