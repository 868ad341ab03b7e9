#include "server/Peers.h"

#include <random>

#include "server/game/GameServer.h"
#include "server/platform/PrivateRooms.h"
#include "server/platform/ServerList.h"
#include "server/web/WebServer.h"
#include "server/web/WebService.h"

namespace Server {
namespace {

// Below the ports that the system gives to outgoing connections, so that a restart finds them free again.
constexpr uint16_t LowestFreePort = 20000;
constexpr uint16_t HighestFreePort = 32000;
constexpr int MostTries = 20;

/// The web side has no logon of its own, so the platform server tells it who plays on which device.
class LogonReporter final : public PlatformService {
public:
    explicit LogonReporter(WebService& webService) : web(webService) {}

    void OnLogon(PlatformClient& client) override { web.NoteLogon(client.UserId(), client.MachineId()); }
    bool OnMessage(PlatformClient&, const MPInfo&) override { return false; }

private:
    WebService& web;
};

}  // namespace

/// Whatever listens. Each constructor fails when its port is taken, and all are then made anew on other ports.
struct Peers::Servers {
    Servers(Peers& peers, const Options& options)
        : platform(peers.loop, peers.users, options.address, peers.port, options.connections),
          game(peers.loop, options.address, peers.port + 1, std::bind_front(&PlatformServer::IsPasswordOf, &platform),
               options.tableRules, options.connections),
          rooms(peers.loop, platform, game),
          logons(*peers.webService),
          web(peers.loop, *peers.webService, options.address, peers.port + 2, options.connections) {
        platform.AddService(logons);
        // The list first: a room that is told of at the logon already names the game server.
        platform.AddService(list);
        platform.AddService(rooms);
    }

    PlatformServer platform;
    GameServer game;
    ServerList list{game};
    PrivateRooms rooms;
    LogonReporter logons;
    WebServer web;
};

Peers::Peers(const Options& options)
    : folderLock(options.dataFolder, "server"),
      users(options.dataFolder / "users.db"),
      webService(std::make_unique<WebService>(options.dataFolder)),
      port(options.port) {
    if (port == Options::AnyPort) {
        ListenOnFreePorts(options);
    } else {
        servers = std::make_unique<Servers>(*this, options);
    }
}

Peers::~Peers() = default;

void Peers::ListenOnFreePorts(const Options& options) {
    std::random_device chance;
    for (int tries = 1; !servers; ++tries) {
        port = std::uniform_int_distribution(LowestFreePort, HighestFreePort)(chance);
        try {
            servers = std::make_unique<Servers>(*this, options);
        } catch (const Engine::Failure&) {
            if (tries == MostTries) throw;
        }
    }
}

PlatformServer& Peers::Platform() const {
    return servers->platform;
}

GameServer& Peers::Game() const {
    return servers->game;
}

PrivateRooms& Peers::Rooms() const {
    return servers->rooms;
}

}  // namespace Server
