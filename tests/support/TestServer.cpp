/*
 * Runs the peers' loop on a thread of its own, and can stop and start it again.
 */
#include "support/TestServer.h"

void TestServer::Start() {
    Stop();
    peers = std::make_unique<Server::Peers>(Server::Options{.dataFolder = folder.Path(), .port = port});
    // The first start takes any free port, and later ones ask for that same port.
    port = peers->Port();
    thread = std::thread([this] { peers->Loop().Run(); });
}

void TestServer::Stop() {
    if (!peers) return;
    peers->Loop().Stop();
    // The thread still uses the peers until it is joined, so they are destroyed last.
    thread.join();
    peers.reset();
}

void TestServer::FillDisk() {
    Ask([](Server::Peers& running) {
        Engine::Database& file = running.Platform().Users().File();
        // SQLite does not set this limit below the file's present size, so 1 only forbids growth.
        // The inserts then use up the room left.
        file.Run("PRAGMA max_page_count = 1");
        try {
            for (;;) file.Run("INSERT INTO records SELECT 0, x'', 1 + ifnull(max(id), 0) FROM records WHERE user = 0");
        } catch (const Engine::Failure&) {
        }
    });
}

void TestServer::FreeDisk() {
    Ask([](Server::Peers& running) { running.Platform().Users().File().Run("PRAGMA max_page_count = 1000000"); });
}
