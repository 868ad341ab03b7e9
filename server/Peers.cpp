#include "server/Peers.h"

#include <random>

#include "server/cluster/ClusterSecret.h"
#include "server/cluster/PlatformLink.h"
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
    Servers(Peers& peers, const Options& options) {
        EventLoop& loop = peers.loop;
        if (peers.role != Options::Role::Game) {
            platform.emplace(loop, *peers.users, options.address, peers.port, options.connections);
            list.emplace(loop, *platform, peers.secret);
        }
        if (peers.role == Options::Role::Game) {
            link.emplace(loop, options.platformHost, options.platformPort, peers.secret);
            game.emplace(loop, options.address, peers.port + 1, std::bind_front(&PlatformLink::IsPasswordOf, &*link),
                         options.tableRules, options.connections);
            link->Serve(*game, options.address);
            return;
        }
        if (peers.role == Options::Role::Both) {
            game.emplace(loop, options.address, peers.port + 1,
                         std::bind_front(&PlatformServer::IsPasswordOf, &*platform), options.tableRules,
                         options.connections);
            list->AddLocal(*game);
        }
        rooms.emplace(loop, *platform, *list);
        logons.emplace(*peers.webService);
        web.emplace(loop, *peers.webService, options.address, peers.port + 2, options.connections);
        platform->AddService(*logons);
        // The list first: a room that is told of at the logon already names the game server.
        platform->AddService(*list);
        platform->AddService(*rooms);
    }

    std::optional<PlatformServer> platform;
    std::optional<PlatformLink> link;
    std::optional<GameServer> game;
    std::optional<ServerList> list;
    std::optional<PrivateRooms> rooms;
    std::optional<LogonReporter> logons;
    std::optional<WebServer> web;
};

Peers::Peers(const Options& options)
    : role(options.role), folderLock(options.dataFolder, "server"), port(options.port) {
    if (role == Options::Role::Game) {
        secret = ClusterSecret::Read(options.dataFolder);
    } else {
        users.emplace(options.dataFolder / "users.db");
        webService = std::make_unique<WebService>(options.dataFolder);
        secret = ClusterSecret::ReadOrMake(options.dataFolder);
    }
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
    return servers->platform.value();
}

GameServer& Peers::Game() const {
    return servers->game.value();
}

PrivateRooms& Peers::Rooms() const {
    return servers->rooms.value();
}

ServerList& Peers::List() const {
    return servers->list.value();
}

}  // namespace Server
