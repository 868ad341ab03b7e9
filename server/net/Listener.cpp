/*
 * Takes TCP clients on one port and turns each into a link with its own connection object.
 * Listener only opens the port and starts the accepting; the Acceptor behind it then keeps itself
 * going, as each accept asks for the next one. A new socket passes the count of its address, gets
 * an id and stays in the map of links until the link reports its end, which also gives its place
 * back.
 */
#include "server/net/Listener.h"

#include <map>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "server/net/Crowds.h"
#include "server/net/Link.h"

namespace Server {

using asio::ip::tcp;
using MKBasic::Net::ByteMaps;

class Listener::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(EventLoop& eventLoop, const tcp::endpoint& local, Factory factory, const ConnectionLimits& given,
             const ByteMaps& maps)
        : socket(eventLoop.Context(), local),
          port(socket.local_endpoint().port()),
          loop(eventLoop),
          makeConnection(std::move(factory)),
          limits(given),
          byteMaps(maps) {}

    ~Acceptor() {
        for (const auto& [id, link] : links) link->Abandon();
    }

    void Accept() {
        // Holds only a weak pointer, so a pending accept does not keep the acceptor alive, and one
        // that completes after its end does nothing.
        socket.async_accept([weak = weak_from_this()](std::error_code error, tcp::socket client) {
            if (const std::shared_ptr<Acceptor> self = weak.lock()) self->OnAccept(error, std::move(client));
        });
    }

    tcp::acceptor socket;
    const uint16_t port;

private:
    /// Accepting fails while the process is out of descriptors, and would otherwise spin.
    static constexpr std::chrono::milliseconds RetryDelay{250};

    void OnAccept(std::error_code error, tcp::socket client) {
        if (error) {
            Engine::Log::Warning(fmt::format("cannot accept on port {}: {}", port, error.message()));
            return retry.Start(RetryDelay, [this] { Accept(); });
        }
        // Before the checks below, whose early return would otherwise end the accepting for good.
        Accept();
        std::error_code unknown;
        const asio::ip::address from = client.remote_endpoint(unknown).address();
        // The address cannot be read once the client has gone again. Returning destroys `client`,
        // which closes the socket.
        if (unknown || !crowds.Admit(from)) return;

        const uint64_t id = ++lastId;
        const auto link = std::make_shared<Link>(loop, std::move(client), limits, byteMaps);
        std::unique_ptr<Connection> connection = makeConnection();
        // Ahead of the start, so that the callback finds the entry it erases.
        links[id] = link;
        link->Start(std::move(connection), [this, id, from] {
            links.erase(id);
            crowds.Leave(from);
        });
    }

    EventLoop& loop;
    const Factory makeConnection;
    const ConnectionLimits limits;
    const ByteMaps byteMaps;
    Timer retry{loop};
    std::map<uint64_t, std::shared_ptr<Link>> links;
    Crowds crowds{port, limits};
    uint64_t lastId = 0;
};

Listener::Listener(EventLoop& loop, const std::string& address, uint16_t port, Factory makeConnection,
                   const ConnectionLimits& limits, const ByteMaps& byteMaps) {
    try {
        const tcp::endpoint local(asio::ip::make_address(address), port);
        acceptor = std::make_shared<Acceptor>(loop, local, std::move(makeConnection), limits, byteMaps);
    } catch (const std::system_error& error) {
        Engine::Fail("cannot listen on {} port {}: {}", address, port, error.code().message());
    }
    // Not from the Acceptor's constructor: weak_from_this is still empty while the object is being
    // constructed.
    acceptor->Accept();
}

Listener::~Listener() = default;

uint16_t Listener::Port() const {
    return acceptor->port;
}

}  // namespace Server
