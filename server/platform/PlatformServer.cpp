#include "server/platform/PlatformServer.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

namespace Server {

namespace {

// A household or a school shares an address; a script that makes up devices makes thousands.
constexpr int NewVisitorsInARow = 20;
constexpr auto NewVisitorRefill = std::chrono::seconds(10);

}  // namespace

PlatformServer::PlatformServer(EventLoop& eventLoop, UserStore& store, const std::string& address, uint16_t port,
                               const ConnectionLimits& limits)
    : loop(eventLoop),
      users(store),
      newVisitors(NewVisitorsInARow, NewVisitorRefill),
      hashing(std::make_unique<asio::thread_pool>(1)),
      listener(
          loop, address, port, [this] { return std::make_unique<PlatformClient>(*this); }, limits) {}

PlatformServer::~PlatformServer() = default;

Engine::Ref<PlatformClient> PlatformServer::ClientOf(uint32_t userId) const {
    return loggedOn.contains(userId) ? loggedOn.at(userId) : nullptr;
}

bool PlatformServer::IsPasswordOf(uint32_t userId, std::string_view digest) const {
    return lastDigests.contains(userId) && lastDigests.at(userId) == PasswordHash::Fingerprint(digest);
}

namespace {

// A password's hash takes some 50 ms, so a logon that finds the queue full would have waited over a second.
constexpr size_t MostWaitingWork = 24;
constexpr size_t MostWaitingWorkFromOneAddress = 2;

}  // namespace

bool PlatformServer::WorkAside(const std::string& address, std::function<std::function<void()>()> work) {
    size_t& fromAddress = waitingWorkFrom[address];
    if (waitingWork >= MostWaitingWork || fromAddress >= MostWaitingWorkFromOneAddress) {
        if (fromAddress == 0) waitingWorkFrom.erase(address);
        return false;
    }
    ++waitingWork;
    ++fromAddress;
    const auto done = [this, address] {
        --waitingWork;
        if (--waitingWorkFrom.at(address) == 0) waitingWorkFrom.erase(address);
    };
    asio::post(*hashing, [this, work = std::move(work), done] {
        std::function<void()> then;
        Engine::Guarded([&] { then = work(); });
        loop.Post([then = std::move(then), done] {
            done();
            if (then) then();
        });
    });
    return true;
}

void PlatformServer::Admit(PlatformClient& client, std::string_view digest) {
    if (const Engine::Ref<PlatformClient> earlier = ClientOf(client.UserId())) {
        earlier->Eject();
        Release(*earlier);
    }
    loggedOn[client.UserId()] = client;
    lastDigests[client.UserId()] = PasswordHash::Fingerprint(digest);
}

void PlatformServer::Release(const PlatformClient& client) {
    if (ClientOf(client.UserId()).Get() != &client) return;
    loggedOn.erase(client.UserId());
    for (PlatformService* service : services) service->OnLogoff(client.UserId());
}

}  // namespace Server
