#include "support/TestServer.h"

void TestServer::Start() {
    Stop();
    peers = std::make_unique<Server::Peers>(Server::Options{.dataFolder = folder.Path(), .port = port});
    port = peers->Port();
    thread = std::thread([this] { peers->Loop().Run(); });
}

void TestServer::Stop() {
    if (!peers) return;
    peers->Loop().Stop();
    thread.join();
    peers.reset();
}
