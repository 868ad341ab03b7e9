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

// A password's hash takes some 50 ms. The addresses take turns, so a logon from a new one waits for at most one hash
// of each of the others, some 0.8 s.
constexpr size_t MostWaitingAddresses = 16;
constexpr size_t MostWaitingWorkFromOneAddress = 2;

}  // namespace

bool PlatformServer::WorkAside(const std::string& address, AsideWork work) {
    const auto known = waitingWork.find(address);
    const size_t fromAddress = known == waitingWork.end() ? 0 : known->second.size();
    if (fromAddress >= MostWaitingWorkFromOneAddress ||
        (fromAddress == 0 && waitingWork.size() >= MostWaitingAddresses)) {
        return false;
    }
    // An address whose work is being done comes back to its turn once that is done.
    if (fromAddress == 0) turns.push_back(address);
    waitingWork[address].push_back(std::move(work));
    WorkNext();
    return true;
}

void PlatformServer::WorkNext() {
    if (isWorking || turns.empty()) return;
    isWorking = true;
    std::string address = std::move(turns.front());
    turns.pop_front();
    AsideWork work = waitingWork.at(address).front();
    asio::post(*hashing, [this, address = std::move(address), work = std::move(work)] {
        std::function<void()> then;
        Engine::Guarded([&] { then = work(); });
        loop.Post([this, address, then = std::move(then)] {
            std::deque<AsideWork>& left = waitingWork.at(address);
            left.pop_front();
            left.empty() ? static_cast<void>(waitingWork.erase(address)) : turns.push_back(address);
            isWorking = false;
            WorkNext();
            if (then) then();
        });
    });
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
