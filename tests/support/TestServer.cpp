#include "support/TestServer.h"

// The HTTP library is built without the sanitizer, which so cannot see the guards of its local statics. Our own
// handlers are still watched.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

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
