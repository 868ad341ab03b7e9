#pragma once

#include <filesystem>

#include "server/game/TableRules.h"
#include "server/platform/PlatformServer.h"

namespace Server {

class GameServer;
class PrivateRooms;
class ServerList;
class WebService;

struct Options {
    static constexpr uint16_t AnyPort = 0;

    /// A platform server without a game server of its own seats every match on those that register with it.
    enum class Role { Both, Platform, Game };

    std::filesystem::path dataFolder;
    std::string address = "127.0.0.1";
    /// The platform server's. The game server takes the next, and the web side the one after.
    uint16_t port = 18001;
    Role role = Role::Both;
    /// For a game server alone: where it registers.
    std::string platformHost;
    uint16_t platformPort = 18001;
    TableRules tableRules;
    /// Those of each port. The game server's logon deadline is the table rules'.
    ConnectionLimits connections;
};

/// The game's peers in one process and on one data folder: the platform server with its web side, a game server, or
/// both.
class Peers {
public:
    /// They listen from here on, and answer once the loop runs. A port or a data folder that is taken is a `Failure`.
    explicit Peers(const Options& options);
    ~Peers();

    uint16_t Port() const { return port; }
    EventLoop& Loop() { return loop; }
    PlatformServer& Platform() const;
    GameServer& Game() const;
    PrivateRooms& Rooms() const;
    ServerList& List() const;
    Options::Role Role() const { return role; }
    WebService& Web() const { return *webService; }

private:
    struct Servers;

    void ListenOnFreePorts(const Options& options);

    const Options::Role role;
    Engine::FolderLock folderLock;
    /// Those of a platform server.
    std::optional<UserStore> users;
    std::unique_ptr<WebService> webService;
    std::string secret;
    EventLoop loop;
    uint16_t port;
    std::unique_ptr<Servers> servers;
};

}  // namespace Server
