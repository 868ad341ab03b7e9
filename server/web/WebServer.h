#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

class WebService;

/// Serves the web side over HTTP, on threads of its own: a slow client never holds up a match.
class WebServer {
public:
    /// A port that is taken is a `Failure`.
    WebServer(WebService& service, const std::string& address, uint16_t port);
    ~WebServer();

private:
    void AddRoutes();

    WebService& service;
    std::mutex serviceMutex;
    std::unique_ptr<httplib::Server> http;
    std::thread acceptor;
};

}  // namespace Server
