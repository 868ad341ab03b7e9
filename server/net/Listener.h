#pragma once

#include <string>

#include "net/wire/ByteMaps.h"
#include "server/net/Connection.h"
#include "server/net/EventLoop.h"

namespace Server {

/// What one client may cost. A client that exceeds a limit loses its connection.
struct ConnectionLimits {
    /// From the connect to a logon, whatever comes meanwhile: a heartbeat keeps only a client who has logged on.
    Clock::duration logon = std::chrono::seconds(10);
    /// Without a whole frame, once logged on. A client's heartbeat comes far more often.
    Clock::duration silence = std::chrono::seconds(30);
    /// For a closed connection's last bytes to be taken.
    Clock::duration linger = std::chrono::seconds(2);
    /// Bytes that wait to be sent.
    size_t backlog = 1 << 20;
    /// Messages that wait for an earlier index.
    size_t outOfOrder = 16;
    /// Of one listener, at a time.
    size_t connections = 2048;
    /// Of one listener from one address, at a time, so that a crowd from a few machines cannot take every place. A
    /// household behind one address has a few devices, each with two sockets; a crowd of a dozen addresses then holds
    /// well under half of the places.
    size_t perAddress = 64;
};

/// Accepts clients on one port, and owns their connections.
class Listener {
public:
    using Factory = std::function<std::unique_ptr<Connection>()>;

    /// Port 0 takes a free one. Fails when it cannot listen there.
    Listener(EventLoop& loop, const std::string& address, uint16_t port, Factory makeConnection,
             const ConnectionLimits& limits = {}, const MKBasic::Net::ByteMaps& byteMaps = MKBasic::Net::ByteMaps());
    /// Cuts every connection. On the loop's thread, or once the loop has stopped.
    ~Listener();

    /// Any thread may ask.
    uint16_t Port() const;

private:
    class Acceptor;

    std::shared_ptr<Acceptor> acceptor;
};

}  // namespace Server
