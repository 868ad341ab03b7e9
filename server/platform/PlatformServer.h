#pragma once

#include <deque>
#include <map>

#include "server/net/Listener.h"
#include "server/platform/PlatformClient.h"
#include "server/store/Throttle.h"
#include "server/store/UserStore.h"

namespace asio {
class thread_pool;
}

namespace Server {

/// Something more that the platform server offers to those who have logged on.
class PlatformService {
public:
    virtual ~PlatformService() = default;

    /// After the client has been told of its success.
    virtual void OnLogon(PlatformClient&) {}
    /// From a connection that has not logged on: false for one that is not this service's.
    virtual bool OnGuestMessage(PlatformClient&, const MPInfo&) { return false; }
    /// False for a message that is not this service's. A failure closes the client's connection.
    virtual bool OnMessage(PlatformClient& client, const MPInfo& message) = 0;
    /// The user's connection has ended, or is about to give way to a newer one.
    virtual void OnLogoff(uint32_t /*userId*/) {}
};

/// The peer of the game's Login socket. It knows who is logged on: each user at most once. All of it runs on the loop.
class PlatformServer {
public:
    /// Fails when it cannot listen there.
    PlatformServer(EventLoop& loop, UserStore& users, const std::string& address, uint16_t port,
                   const ConnectionLimits& limits = {});
    ~PlatformServer();

    /// It must last for as long as the loop runs.
    void AddService(PlatformService& service) { services.push_back(&service); }

    /// Empty for a user who is not logged on.
    Engine::Ref<PlatformClient> ClientOf(uint32_t userId) const;
    /// For a game server's logon: whether this is the password digest of the user's last logon here. That still holds
    /// while the user's connection to this server is down.
    bool IsPasswordOf(uint32_t userId, std::string_view digest) const;
    /// Of the password digest of the user's last logon here; empty when he has not logged on.
    PasswordHash::Hash FingerprintOf(uint32_t userId) const {
        return lastDigests.contains(userId) ? lastDigests.at(userId) : PasswordHash::Hash();
    }

    UserStore& Users() const { return users; }

private:
    friend class PlatformClient;

    /// Done off the loop: it hands back what then runs on the loop.
    using AsideWork = std::function<std::function<void()>()>;

    /// Runs `work` off the loop, and then what it returns on the loop. The addresses take turns, one piece of work
    /// each. False, and nothing runs, when two pieces wait for the same address already, or work for many others: a
    /// crowd that logs on with passwords cannot keep the others waiting.
    bool WorkAside(const std::string& address, AsideWork work);
    void WorkNext();
    /// Throws out whoever was logged on as the client's user.
    void Admit(PlatformClient& client, std::string_view digest);
    void Release(const PlatformClient& client);

    EventLoop& loop;
    UserStore& users;
    std::vector<PlatformService*> services;
    std::map<uint32_t, Engine::Ref<PlatformClient>> loggedOn;
    std::map<uint32_t, PasswordHash::Hash> lastDigests;
    /// Each new visitor is a new row in the store.
    Throttle newVisitors;
    std::unique_ptr<asio::thread_pool> hashing;
    /// By address: its work that waits, and first the piece that is being done.
    std::map<std::string, std::deque<AsideWork>> waitingWork;
    /// The addresses whose next piece of work waits for its turn.
    std::deque<std::string> turns;
    bool isWorking = false;
    Listener listener;
};

}  // namespace Server
