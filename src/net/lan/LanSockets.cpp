/*
 * Wraps Asio's TCP, local and UDP sockets so that the main loop can poll them without waiting. A
 * LanLink gathers outgoing bytes and writes what the system will take, and gathers incoming bytes
 * until LanMessage finds whole messages in them. Its state moves from Connecting to Open or
 * Closed, mostly inside Poll, so a link that is not polled neither connects nor notices a loss.
 * LanListener turns accepted sockets into links, while LanBroadcast deals in single datagrams.
 */
#include "net/lan/LanSockets.h"

#include <asio/generic/stream_protocol.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/local/connect_pair.hpp>
#include <asio/local/stream_protocol.hpp>

#include "data/AllPamConfig.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "net/lan/LanMessage.h"

namespace MKFrameSync::Network {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr auto PingPeriod = std::chrono::seconds(1);
/// What one poll takes from a socket at most, so that a flood cannot hold up the frame.
constexpr size_t ReceiveSize = 16384;
/// Bytes that the other end has not taken.
constexpr size_t LongestBacklog = 1 << 20;
constexpr size_t LongestDatagram = 512;

/// Asio's sockets report by exceptions of their own.
template <class Work>
void Open(const std::string& address, uint16_t port, Work work) {
    try {
        // Throws for a host name, as only a literal address is parsed.
        work(asio::ip::make_address_v4(address));
    } catch (const std::system_error& error) {
        Engine::Fail("cannot use {} port {}: {}", address, port, error.code().message());
    }
}

}  // namespace

// The generic protocol lets one type hold a TCP socket or an end of a local pair. The context is
// declared first because the stream needs it for as long as it lives.
struct LanLink::Socket {
    asio::io_context context;
    asio::generic::stream_protocol::socket stream{context};
};

LanLink::LanLink(std::unique_ptr<Socket> opened) : socket(std::move(opened)) {
    std::error_code ignored;
    socket->stream.non_blocking(true, ignored);
    // A local pair has no such option; the error is ignored.
    socket->stream.set_option(tcp::no_delay(true), ignored);
}

// A socket that is closed on unread bytes is reset, which may cost the other end our last message.
LanLink::~LanLink() {
    std::error_code ignored;
    incoming.resize(ReceiveSize);
    if (IsOpen()) socket->stream.read_some(asio::buffer(incoming), ignored);
}

std::unique_ptr<LanLink> LanLink::Connect(const std::string& address, uint16_t port) {
    std::unique_ptr<LanLink> link;
    Open(address, port, [&](const asio::ip::address_v4& host) {
        auto opened = std::make_unique<Socket>();
        opened->stream.open(tcp::v4());
        link = std::make_unique<LanLink>(std::move(opened));
        link->state = State::Connecting;
        // The handler runs only when Poll works the context. It refers to the link's own state, so
        // the link must stay at its address; moving the unique_ptr does not change that.
        link->socket->stream.async_connect(tcp::endpoint(host, port), [&state = link->state](std::error_code error) {
            state = error ? State::Closed : State::Open;
        });
    });
    return link;
}

LanLink::Pair LanLink::Local() {
    auto first = std::make_unique<Socket>(), second = std::make_unique<Socket>();
    asio::local::stream_protocol::socket one(first->context), other(second->context);
    asio::local::connect_pair(one, other);
    // The pair must be made with the local protocol's sockets, which are then moved into the
    // generic ones. Each keeps the context it was made with.
    first->stream = std::move(one);
    second->stream = std::move(other);
    return {std::make_unique<LanLink>(std::move(first)), std::make_unique<LanLink>(std::move(second))};
}

void LanLink::Send(const MPInfo& message) {
    // A message sent while still connecting is dropped, not queued.
    if (!IsOpen()) return;
    LanMessage::Append(outgoing, message);
    Flush();
}

// A failure shows on the receiving side too, after whatever the other end still had to say.
void LanLink::Flush() {
    if (outgoing.empty()) return;
    std::error_code ignored;
    const size_t taken = socket->stream.write_some(asio::buffer(outgoing), ignored);
    // The system may take only a part: of 100 bytes with 60 taken, 40 wait for the next flush.
    outgoing.erase(outgoing.begin(), outgoing.begin() + static_cast<ptrdiff_t>(taken));
    // Set even when nothing was taken, so a stalled link gains about one ping a second and not one
    // on each poll.
    lastSent = Clock::now();
}

std::vector<MPInfo> LanLink::Poll() {
    std::vector<MPInfo> messages;
    if (state == State::Connecting) socket->context.poll();
    if (IsOpen()) {
        if (Clock::now() - lastSent > PingPeriod) LanMessage::AppendPing(outgoing);
        Flush();
        Receive(messages);
    }
    const std::chrono::duration<float> patience(AllPamConfig::Instance().LanTimeOut);
    // Checked after Receive, so that bytes waiting through a long pause of this game count as
    // heard. The time runs from the link's making, and so limits connecting too.
    if (Clock::now() - lastHeard > patience || outgoing.size() > LongestBacklog) state = State::Closed;
    return messages;
}

void LanLink::Receive(std::vector<MPInfo>& messages) {
    std::array<uint8_t, ReceiveSize> bytes;
    std::error_code error;
    const size_t count = socket->stream.read_some(asio::buffer(bytes), error);
    // The other end's hanging up arrives as an error as well; would_block only means that nothing
    // is waiting.
    if (error && error != asio::error::would_block) state = State::Closed;
    if (count == 0) return;

    lastHeard = Clock::now();
    // The longest message has 4 + 65535 bytes, so it needs at least five polls of 16384.
    incoming.insert(incoming.end(), bytes.begin(), bytes.begin() + count);
    try {
        while (std::optional<MPInfo> message = LanMessage::Take(incoming)) messages.push_back(std::move(*message));
    } catch (const Engine::Failure& rubbish) {
        Engine::Log::Warning(fmt::format("left a connection of the local network: {}", rubbish.what()));
        // The messages taken before the rubbish stay in the list and are still delivered.
        state = State::Closed;
    }
}

struct LanListener::Socket {
    asio::io_context context;
    tcp::acceptor acceptor{context};
};

LanListener::LanListener(const std::string& address, uint16_t port) : socket(std::make_unique<Socket>()) {
    Open(address, port, [&](const asio::ip::address_v4& own) {
        // This constructor opens, binds and listens, and throws if one of them fails.
        socket->acceptor = tcp::acceptor(socket->context, {own, port});
        socket->acceptor.non_blocking(true);
    });
}

LanListener::~LanListener() = default;

uint16_t LanListener::Port() const {
    return socket->acceptor.local_endpoint().port();
}

std::unique_ptr<LanLink> LanListener::Accept() {
    std::error_code error;
    tcp::socket guest = socket->acceptor.accept(error);
    // Nobody waiting is reported as an error too, and is not told from other errors.
    if (error) return nullptr;
    auto opened = std::make_unique<LanLink::Socket>();
    // Releasing hands over the system's socket, so guest does not close it at the end of this
    // method.
    opened->stream.assign(tcp::v4(), guest.release());
    return std::make_unique<LanLink>(std::move(opened));
}

struct LanBroadcast::Socket {
    asio::io_context context;
    udp::socket datagrams{context};
    udp::endpoint everybody;
};

LanBroadcast::LanBroadcast(Role role, const std::string& address, uint16_t port) : socket(std::make_unique<Socket>()) {
    Open(address, port, [&](const asio::ip::address_v4& everybody) {
        socket->everybody = {everybody, port};
        socket->datagrams.open(udp::v4());
        socket->datagrams.non_blocking(true);
        socket->datagrams.set_option(udp::socket::broadcast(true));
        // Has to be set before bind to have an effect on it.
        socket->datagrams.set_option(udp::socket::reuse_address(true));
        if (role == Role::Listener) socket->datagrams.bind(socket->everybody);
    });
}

LanBroadcast::~LanBroadcast() = default;

void LanBroadcast::Send(const Bytes& bytes) {
    std::error_code ignored;
    socket->datagrams.send_to(asio::buffer(bytes), socket->everybody, 0, ignored);
}

std::optional<LanBroadcast::Datagram> LanBroadcast::Receive() {
    Bytes bytes(LongestDatagram);
    udp::endpoint sender;
    std::error_code error;
    // Shrinks the buffer to what was received.
    bytes.resize(socket->datagrams.receive_from(asio::buffer(bytes), sender, 0, error));
    if (error) return std::nullopt;
    return Datagram{sender.address().to_string(), std::move(bytes)};
}

// Connecting sends nothing: it only has the system choose the route.
std::string LanBroadcast::OwnAddress() const {
    udp::socket probe(socket->context, udp::v4());
    // Without this the system may refuse to connect to a broadcast address.
    probe.set_option(udp::socket::broadcast(true));
    std::error_code error;
    probe.connect(socket->everybody, error);
    return error ? "" : probe.local_endpoint().address().to_string();
}

}  // namespace MKFrameSync::Network
