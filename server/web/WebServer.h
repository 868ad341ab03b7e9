#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/net/Listener.h"

namespace Server {

class WebService;

/// Serves the web side over HTTP. The loop takes in each request whole, within a deadline, and a few threads of the web
/// side's own answer it from there: a slow or idle client holds neither a thread nor a match.
class WebServer {
public:
    /// A port that is taken is a `Failure`. The logon deadline of the limits plays no part.
    WebServer(EventLoop& loop, WebService& service, const std::string& address, uint16_t port,
              const ConnectionLimits& limits = {});
    /// On the loop's thread, or once the loop has stopped.
    ~WebServer();

private:
    class Routes;
    class Exchange;
    class Acceptor;

    void AddRoutes();

    WebService& service;
    std::mutex serviceMutex;
    std::unique_ptr<Routes> http;
    std::shared_ptr<Acceptor> acceptor;
};

}  // namespace Server
