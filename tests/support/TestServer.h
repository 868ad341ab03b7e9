#pragma once

#include <future>
#include <thread>

#include "server/Peers.h"
#include "support/TemporaryFolder.h"

/// The real peers on a thread of their own, on free loopback ports and a data folder that goes with them.
class TestServer {
public:
    TestServer() { Start(); }
    ~TestServer() { Stop(); }

    /// Cuts every connection, as a killed process would.
    void Stop();
    /// Again, on the same ports and data.
    void Start();

    /// The platform server's. The game server has the next, and the web side the one after.
    uint16_t Port() const { return port; }
    const std::filesystem::path& DataFolder() const { return folder.Path(); }

    /// Runs `work(peers)` on the server's thread, and waits for what it returns.
    template <class Work>
    auto Ask(Work work) {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work, Server::Peers&>()>>(
            [&] { return work(*peers); });
        auto answer = task->get_future();
        peers->Loop().Post([task] { (*task)(); });
        return answer.get();
    }

    /// As a full disk would have it: the users' file may grow no further, and it has no room left.
    void FillDisk();
    void FreeDisk();

    KestovaTCP::UserData ProfileOf(uint32_t userId) {
        return Ask([=](Server::Peers& running) { return running.Platform().Users().Profile(userId); });
    }

private:
    TemporaryFolder folder;
    uint16_t port = Server::Options::AnyPort;
    std::unique_ptr<Server::Peers> peers;
    std::thread thread;
};
