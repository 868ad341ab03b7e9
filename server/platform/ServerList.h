#pragma once

#include <map>

#include "server/cluster/ClusterRecords.h"
#include "server/platform/PlatformServer.h"

namespace Server {

class GameServer;

/// The game servers of this platform server: its own, if it has one, and those that have registered from elsewhere
/// with the shared secret. It tells each client that logs on where they are, and seats each new match on the least
/// loaded. A game server that stops reporting its load leaves the list within a few seconds, and the matches on it
/// are over. A room names its server only by the id.
class ServerList final : public PlatformService {
public:
    using OnSeated = std::function<void(uint16_t serverId, uint16_t table)>;

    /// Without a secret no game server may register.
    ServerList(EventLoop& eventLoop, PlatformServer& platformServer, std::string sharedSecret);
    ~ServerList() override;

    /// The game server in this process. It is always first in the list.
    void AddLocal(GameServer& gameServer) { local = &gameServer; }

    void OnLogon(PlatformClient& client) override;
    bool OnGuestMessage(PlatformClient& client, const MPInfo& message) override;
    bool OnMessage(PlatformClient&, const MPInfo&) override { return false; }

    /// On the server that has the fewest tables in use, if any has one free. `onSeated` may be called before this
    /// returns. `onOver` is called once, later, when the match has been played out, left or never come to, or when
    /// the server refused the table or left the list.
    bool ReserveTable(const std::array<uint32_t, 2>& users, OnSeated onSeated, std::function<void()> onOver);
    /// Its line for a client that reached this platform server as `host`. None when it is not in the list.
    std::optional<tagGameServer> EntryOf(uint16_t serverId, const std::string& host) const;
    std::vector<tagGameServer> Entries(const std::string& host) const;

    /// Without a load report for this long a registered server leaves the list.
    Clock::duration silence = std::chrono::seconds(3);

private:
    struct Booking {
        OnSeated onSeated;
        std::function<void()> onOver;
    };

    /// A game server elsewhere, as far as its reports go.
    struct Remote {
        Engine::Ref<PlatformClient> client;
        tagGameServer entry;
        ClusterMessages::Load load;
        /// Tables that it has given since its last report.
        uint16_t reservedSinceReport = 0;
        Clock::time_point lastHeard;
        /// By request.
        std::map<uint32_t, Booking> requests;
        /// By table: the end of its match.
        std::map<uint16_t, std::function<void()>> tables;

        size_t TablesInUse() const { return load.tables + reservedSinceReport + requests.size(); }
    };

    void Register(PlatformClient& client, const ClusterMessages::Registration& registration);
    void OnReserved(Remote& server, const ClusterMessages::Reserved& answer);
    Remote* RemoteOf(const PlatformClient& client);
    void Sweep();
    void Drop(uint16_t serverId);
    ClusterMessages::Digest FingerprintOf(uint32_t userId) const;

    EventLoop& loop;
    PlatformServer& platform;
    const std::string secret;
    GameServer* local = nullptr;
    std::map<uint16_t, Remote> remotes;
    /// A server that registers again from the same address and port keeps its id.
    std::map<std::string, uint16_t> ids;
    uint16_t lastId;
    /// Of the connections that have asked to register, by connection.
    std::map<const PlatformClient*, std::pair<Engine::Ref<PlatformClient>, ClusterMessages::Digest>> challenges;
    uint32_t lastRequest = 0;
    Timer sweep{loop};
};

}  // namespace Server
