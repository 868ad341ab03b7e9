/*
 * Keeps a game server registered with a platform server elsewhere. `Serve` connects, the channel
 * says hello, the platform's challenge is answered with a proof, and once the server is registered
 * a timer reports the load every second. Reservations arrive on the same connection; each one
 * granted leaves the users' fingerprints behind, and `IsPasswordOf` checks logons against them.
 * When an attempt fails or a connection ends, the same timer calls `Connect` again a second later,
 * while tables and fingerprints stay.
 */
#include "server/cluster/PlatformLink.h"

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "server/cluster/ClusterSecret.h"
#include "server/game/GameServer.h"
#include "server/net/Link.h"
#include "server/store/PasswordHash.h"

namespace Server {

using namespace ClusterMessages;
using asio::ip::tcp;

namespace {

constexpr std::chrono::seconds ReportPeriod{1};
constexpr std::chrono::seconds RetryDelay{1};
/// The platform answers every report, so a longer silence means that it is gone.
constexpr std::chrono::seconds PlatformSilence{5};

bool IsEveryAddress(const std::string& address) {
    return address == "0.0.0.0" || address == "::";
}

}  // namespace

/// The connection to the platform server.
class PlatformLink::Channel final : public Connection {
public:
    explicit Channel(PlatformLink& owner) : link(owner) {}

private:
    // The deadline for a logon is the platform's business, not ours.
    void OnOpened() override {
        MarkLoggedOn();
        Send(MDM_SS_GameServer, SUB_SS_C_Hello);
    }
    void OnMessage(const MPInfo& message) override { link.OnMessage(message); }

    PlatformLink& link;
};

PlatformLink::PlatformLink(EventLoop& eventLoop, std::string platformHost, uint16_t platformPort,
                           std::string sharedSecret)
    : loop(eventLoop), host(std::move(platformHost)), port(platformPort), secret(std::move(sharedSecret)) {}

PlatformLink::~PlatformLink() {
    if (link) link->Abandon();
}

void PlatformLink::Serve(GameServer& gameServer, const std::string& listenAddress) {
    game = &gameServer;
    // A wildcard address is nothing that a client could connect to, so the entry goes out without
    // one.
    address = IsEveryAddress(listenAddress) ? std::string() : listenAddress;
    Connect();
}

bool PlatformLink::IsPasswordOf(uint32_t userId, std::string_view digest) const {
    if (!fingerprints.contains(userId)) return false;
    // The platform sends only the fingerprint, so the digest from the client goes through the same
    // function before the two are compared.
    const PasswordHash::Hash given = PasswordHash::Fingerprint(digest);
    return std::ranges::equal(given, fingerprints.at(userId));
}

// Resolves the host and then tries the endpoints found. Both steps finish after this method has
// returned, so the handlers share the socket and look at `self` before they touch a member, since
// the object may be gone by then.
void PlatformLink::Connect() {
    const auto socket = std::make_shared<tcp::socket>(loop.Context());
    const auto resolver = std::make_shared<tcp::resolver>(loop.Context());
    resolver->async_resolve(
        host, std::to_string(port),
        [this, self = Engine::Ref<PlatformLink>(this), socket, resolver](std::error_code error,
                                                                         const tcp::resolver::results_type& found) {
            if (!self) return;
            if (error) return OnConnected(error);
            asio::async_connect(*socket, found, [this, self, socket](std::error_code failure, const tcp::endpoint&) {
                if (!self) return;
                if (!failure) {
                    ConnectionLimits limits;
                    limits.silence = PlatformSilence;
                    link = std::make_shared<Link>(loop, std::move(*socket), limits, MKBasic::Net::ByteMaps(),
                                                  Link::End::Client);
                    auto served = std::make_unique<Channel>(*this);
                    // Taken before the move below: the link owns the channel, and `channel` only
                    // refers to it.
                    channel = served.get();
                    link->Start(std::move(served), [this, self] {
                        if (self) OnEnded();
                    });
                }
                OnConnected(failure);
            });
        });
}

void PlatformLink::OnConnected(std::error_code error) {
    if (!error) return;
    Engine::Log::Warning(fmt::format("cannot reach the platform server at {}:{}: {}", host, port, error.message()));
    next.Start(RetryDelay, [this] { Connect(); });
}

void PlatformLink::OnEnded() {
    link.reset();
    if (serverId != 0) Engine::Log::Warning("lost the platform server; connecting again");
    // Also stops the reports, as `ReportLoad` returns at 0, until the next registration starts
    // them again.
    serverId = 0;
    next.Start(RetryDelay, [this] { Connect(); });
}

void PlatformLink::OnMessage(const MPInfo& message) {
    if (message.mainId != MDM_SS_GameServer) return;
    switch (message.subId) {
        case SUB_SS_S_Challenge: {
            const auto challenge = Connection::Read<Challenge>(message);
            return channel->Send(MDM_SS_GameServer, SUB_SS_C_Register,
                                 Registration{ClusterSecret::Prove(secret, challenge.nonce), game->Entry(address)});
        }
        case SUB_SS_S_Registered:
            serverId = Connection::Read<Registered>(message).serverId;
            Engine::Log::Info(fmt::format("registered with the platform server as game server {}", serverId));
            return ReportLoad();
        case SUB_SS_S_Reserve: return Reserve(Connection::Read<ClusterMessages::Reserve>(message));
        // The answers to the load reports end here. That they arrive is enough to keep the link
        // from counting as silent.
        default: return;
    }
}

void PlatformLink::ReportLoad() {
    if (!channel || serverId == 0) return;
    channel->Send(MDM_SS_GameServer, SUB_SS_C_Load,
                  Load{static_cast<uint16_t>(game->TableCount()), game->Entry(address).dwOnLineCount});
    next.Start(ReportPeriod, [this] { ReportLoad(); });
}

void PlatformLink::Reserve(const ClusterMessages::Reserve& request) {
    // `over` is made before the table has its number, so it reads the number from shared memory
    // that is filled in below. The game server calls it in a later turn of the loop, when that is
    // done.
    const auto number = std::make_shared<uint16_t>(0);
    const auto over = [this, self = Engine::Ref<PlatformLink>(this), number, users = request.users] {
        if (!self) return;
        for (const uint32_t user : users) fingerprints.erase(user);
        if (channel) channel->Send(MDM_SS_GameServer, SUB_SS_C_TableOver, TableOver{*number});
    };
    const std::optional<uint16_t> table = game->ReserveTable(request.users, over);
    if (table) {
        *number = *table;
        // Before the answer goes out, so that the users can log on as soon as the platform hears
        // of the table.
        for (size_t chair = 0; chair < request.users.size(); ++chair) {
            fingerprints[request.users[chair]] = request.fingerprints[chair];
        }
    }
    // Tables are numbered from 1, so 0 is free to say that none was left.
    channel->Send(MDM_SS_GameServer, SUB_SS_C_Reserved, Reserved{request.request, table.value_or(0)});
}

}  // namespace Server
