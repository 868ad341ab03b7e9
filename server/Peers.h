#pragma once

#include <filesystem>

#include "server/game/TableRules.h"
#include "server/platform/PlatformServer.h"

namespace Server {

class GameServer;
class PrivateRooms;
class WebService;

struct Options {
    static constexpr uint16_t AnyPort = 0;

    std::filesystem::path dataFolder;
    std::string address = "127.0.0.1";
    /// The platform server's. The game server takes the next, and the web side the one after.
    uint16_t port = 18001;
    TableRules tableRules;
    /// Those of each port. The game server's logon deadline is the table rules'.
    ConnectionLimits connections;
};

/// All of the game's peers, in one process and on one data folder.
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
    WebService& Web() const { return *webService; }

private:
    struct Servers;

    void ListenOnFreePorts(const Options& options);

    Engine::FolderLock folderLock;
    UserStore users;
    std::unique_ptr<WebService> webService;
    EventLoop loop;
    uint16_t port;
    std::unique_ptr<Servers> servers;
};

}  // namespace Server
