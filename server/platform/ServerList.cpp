/*
 * Keeps track of the game servers that can take a match, local and remote, and books tables on
 * them. A remote server says hello, gets a challenge and registers with a proof of the secret; its
 * later messages keep it on the list. ReserveTable files a remote booking under a request number,
 * OnReserved moves its `onOver` from there to the table, and the end of the match, a refusal or
 * Drop calls it. Each callback leaves the list's maps before it runs, so it cannot run twice.
 */
#include "server/platform/ServerList.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "net/wire/NetMessages.h"
#include "server/cluster/ClusterSecret.h"
#include "server/game/GameServer.h"

namespace Server {

using namespace NetMessages;
using namespace ClusterMessages;
using OnlineGame::Define::OnlineGameDefine::KIND_ID;

namespace {

// Table 0 cannot be given out: OnReserved takes that number for a refusal.
constexpr size_t TablesOfAServer = GameRoomDefine::MAX_TABLE - 1;
constexpr std::chrono::seconds SweepPeriod{1};

}  // namespace

ServerList::ServerList(EventLoop& eventLoop, PlatformServer& platformServer, std::string sharedSecret)
    : loop(eventLoop), platform(platformServer), secret(std::move(sharedSecret)), lastId(GameServer::ServerId) {
    Sweep();
}

ServerList::~ServerList() = default;

void ServerList::OnLogon(PlatformClient& client) {
    const std::vector<tagGameServer> servers = Entries(client.LocalAddress());
    tagGameKind kind{.wKindID = KIND_ID, .szKindName = "Kestova"};
    for (const tagGameServer& server : servers) {
        kind.dwOnLineCount += server.dwOnLineCount;
        kind.dwFullCount += server.dwFullCount;
    }
    client.Send(MDM_MB_SERVER_LIST, SUB_MB_LIST_KIND, tagGameKindList{{kind}});
    client.Send(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER, GameServerList{servers});
}

std::vector<tagGameServer> ServerList::Entries(const std::string& host) const {
    std::vector<tagGameServer> servers;
    // Both servers are in one process, so the address by which the client reached this one leads to the other too.
    if (local) servers.push_back(local->Entry(host));
    for (const auto& [id, server] : remotes) servers.push_back(*EntryOf(id, host));
    return servers;
}

std::optional<tagGameServer> ServerList::EntryOf(uint16_t serverId, const std::string& host) const {
    if (local && serverId == GameServer::ServerId) return local->Entry(host);
    if (!remotes.contains(serverId)) return std::nullopt;
    const Remote& server = remotes.at(serverId);
    tagGameServer entry = server.entry;
    // The stored entry is as old as the registration, so the number of players comes from the last
    // load report.
    entry.dwOnLineCount = server.load.online;
    return entry;
}

bool ServerList::ReserveTable(const std::array<uint32_t, 2>& users, OnSeated onSeated, std::function<void()> onOver) {
    std::optional<uint16_t> chosen;
    // Starting at the limit and comparing strictly leaves out full servers, and a tie goes to the
    // one looked at first. With 5 tables in use locally and 3 on each of two remote servers, the
    // remote one with the lower id is chosen.
    size_t fewest = TablesOfAServer;
    if (local && local->TableCount() < fewest) {
        chosen = GameServer::ServerId;
        fewest = local->TableCount();
    }
    for (const auto& [id, server] : remotes) {
        if (server.TablesInUse() < fewest) {
            chosen = id;
            fewest = server.TablesInUse();
        }
    }
    if (!chosen) return false;

    if (local && *chosen == GameServer::ServerId) {
        const std::optional<uint16_t> table = local->ReserveTable(users, std::move(onOver));
        if (table) onSeated(GameServer::ServerId, *table);
        return table.has_value();
    }
    Remote& server = remotes.at(*chosen);
    const uint32_t request = ++lastRequest;
    server.client->Send(MDM_SS_GameServer, SUB_SS_S_Reserve,
                        Reserve{request, users, {FingerprintOf(users[0]), FingerprintOf(users[1])}});
    // Until its answer comes, the request itself counts as a table: 4 reported, 1 given since and
    // 2 waiting make 7 in use, so bookings in quick succession spread over the servers.
    server.requests[request] = {std::move(onSeated), std::move(onOver)};
    return true;
}

Digest ServerList::FingerprintOf(uint32_t userId) const {
    Digest digest{};
    const PasswordHash::Hash fingerprint = platform.FingerprintOf(userId);
    std::copy_n(fingerprint.begin(), std::min(fingerprint.size(), digest.size()), digest.begin());
    return digest;
}

bool ServerList::OnGuestMessage(PlatformClient& client, const MPInfo& message) {
    if (message.mainId != MDM_SS_GameServer) return false;
    if (message.subId == SUB_SS_C_Hello) {
        if (secret.empty()) Engine::Fail("game servers may not register here");
        const Digest challenge = ClusterSecret::NewChallenge();
        // A second hello replaces the challenge, and only the newest can be answered. The
        // reference tells Sweep when the connection behind the pointer has gone.
        challenges[&client] = {client, challenge};
        client.Send(MDM_SS_GameServer, SUB_SS_S_Challenge, Challenge{challenge});
        return true;
    }
    if (message.subId == SUB_SS_C_Register) {
        Register(client, Connection::Read<Registration>(message));
        return true;
    }
    Remote* server = RemoteOf(client);
    if (!server) Engine::Fail("a game server sent {} before it had registered", message.subId);
    // Any message from a registered server counts as a sign of life, not just a load report.
    server->lastHeard = Clock::now();
    switch (message.subId) {
        case SUB_SS_C_Load:
            server->load = Connection::Read<Load>(message);
            // The report takes the place of the tables counted since the last one; keeping that
            // count would add them twice.
            server->reservedSinceReport = 0;
            client.Send(MDM_SS_GameServer, SUB_SS_S_LoadNoted);
            break;
        case SUB_SS_C_Reserved: OnReserved(*server, Connection::Read<Reserved>(message)); break;
        case SUB_SS_C_TableOver: {
            auto over = server->tables.extract(Connection::Read<TableOver>(message).table);
            if (over) over.mapped()();
            break;
        }
        default: break;
    }
    return true;
}

void ServerList::Register(PlatformClient& client, const Registration& registration) {
    // The attempt uses up the challenge, whether the proof is right or wrong, so another attempt
    // needs another hello.
    auto asked = challenges.extract(&client);
    if (!asked || !ClusterSecret::IsProof(secret, asked.mapped().second, registration.proof)) {
        Engine::Fail("a game server at {} does not know the secret", client.RemoteAddress());
    }
    tagGameServer entry = registration.entry;
    if (entry.szServerAddr.empty()) entry.szServerAddr = client.RemoteAddress();
    const std::string endpoint = fmt::format("{}:{}", entry.szServerAddr, entry.wServerPort);
    if (!ids.contains(endpoint)) ids[endpoint] = ++lastId;
    const uint16_t id = ids.at(endpoint);
    // Its earlier connection has died without our noticing.
    if (remotes.contains(id)) Drop(id);

    entry.wServerID = id;
    client.AdmitGameServer();
    // With any earlier entry dropped, this makes an empty one, which inherits no bookings or
    // tables from the old connection.
    Remote& server = remotes[id];
    server.client = client;
    server.entry = entry;
    server.lastHeard = Clock::now();
    client.Send(MDM_SS_GameServer, SUB_SS_S_Registered, Registered{id});
    Engine::Log::Info(fmt::format("game server {} at {} has registered", id, endpoint));
}

void ServerList::OnReserved(Remote& server, const Reserved& answer) {
    auto booking = server.requests.extract(answer.request);
    if (!booking) return;
    if (answer.table == 0) return booking.mapped().onOver();
    // The booking has just left `requests`, so this keeps TablesInUse level until the next report.
    ++server.reservedSinceReport;
    server.tables[answer.table] = std::move(booking.mapped().onOver);
    booking.mapped().onSeated(server.entry.wServerID, answer.table);
}

ServerList::Remote* ServerList::RemoteOf(const PlatformClient& client) {
    for (auto& [id, server] : remotes) {
        if (server.client.Get() == &client) return &server;
    }
    return nullptr;
}

void ServerList::Sweep() {
    std::erase_if(challenges, [](const auto& asked) { return !asked.second.first; });
    // Drop erases from `remotes`, which would break the loop over it, so the ids are gathered
    // first. With `silence` at 3 seconds and a sweep every second, a silent server goes about 3 to
    // 4 seconds after its last message.
    std::vector<uint16_t> gone;
    for (auto& [id, server] : remotes) {
        if (!server.client || !server.client->IsOpen() || Clock::now() > server.lastHeard + silence) gone.push_back(id);
    }
    for (const uint16_t id : gone) Drop(id);
    sweep.Start(SweepPeriod, [this] { Sweep(); });
}

void ServerList::Drop(uint16_t serverId) {
    // The entry leaves the list before its callbacks run: one that reserves a new table can
    // neither get this server nor change the maps being walked here. The id must be in the list,
    // or `at` throws.
    Remote server = std::move(remotes.at(serverId));
    remotes.erase(serverId);
    if (server.client) server.client->Close();
    Engine::Log::Warning(fmt::format("game server {} has left the list", serverId));
    for (auto& [request, booking] : server.requests) booking.onOver();
    for (auto& [table, over] : server.tables) over();
}

}  // namespace Server
