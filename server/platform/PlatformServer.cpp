#include "server/platform/PlatformServer.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

namespace Server {

namespace {

// A household or a school shares an address; a script that makes up devices makes thousands.
constexpr int NewVisitorsInARow = 20;
constexpr auto NewVisitorRefill = std::chrono::seconds(10);

}  // namespace

PlatformServer::PlatformServer(EventLoop& eventLoop, UserStore& store, const std::string& address, uint16_t port)
    : loop(eventLoop),
      users(store),
      newVisitors(NewVisitorsInARow, NewVisitorRefill),
      hashing(std::make_unique<asio::thread_pool>(1)),
      listener(loop, address, port, [this] { return std::make_unique<PlatformClient>(*this); }) {}

PlatformServer::~PlatformServer() = default;

Engine::Ref<PlatformClient> PlatformServer::ClientOf(uint32_t userId) const {
    return loggedOn.contains(userId) ? loggedOn.at(userId) : nullptr;
}

bool PlatformServer::IsPasswordOf(uint32_t userId, std::string_view digest) const {
    return lastDigests.contains(userId) && lastDigests.at(userId) == PasswordHash::Fingerprint(digest);
}

void PlatformServer::WorkAside(std::function<std::function<void()>()> work) {
    asio::post(*hashing, [this, work = std::move(work)] { Engine::Guarded([&] { loop.Post(work()); }); });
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
