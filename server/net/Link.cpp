/*
 * Carries one client's bytes between the socket and its `Connection`. Received bytes pass through
 * the parser and the message order to `OnMessage`; sent messages are numbered, packed into
 * `sendBuffer` and written piece by piece. An end has two steps: `StopServing` ends delivery, and
 * `Cut` closes the socket, at once or after the rest has been sent.
 */
#include "server/net/Link.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace Server {

using asio::ip::tcp;
using namespace MKBasic::Net;

Link::Link(EventLoop& eventLoop, tcp::socket client, const ConnectionLimits& given, const ByteMaps& byteMaps, End end)
    : loop(eventLoop),
      socket(std::move(client)),
      limits(given),
      parser(recvBuffer, sendBuffer, frame, byteMaps),
      order(end == End::Server ? 1 : 0),
      nextIndex(end == End::Server ? 0 : 1) {
    // A client that is gone already shows in the first receive.
    std::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    remoteAddress = socket.remote_endpoint(ignored).address().to_string();
    localAddress = socket.local_endpoint(ignored).address().to_string();
}

// Needs a link that a shared pointer already owns, as `Receive` calls `shared_from_this`. `link`
// is set first, so that `OnOpened` can send.
void Link::Start(std::unique_ptr<Connection> served, std::function<void()> onEnded) {
    connection = std::move(served);
    connection->link = this;
    ended = std::move(onEnded);
    WatchLogon();
    Receive();
    Serve([this] { connection->OnOpened(); });
}

void Link::Send(MPInfo message) {
    if (!isOpen) return;
    message.nIndex = nextIndex;
    parser.SendHandle(packer.SerializeTo(message));
    // Counted up after packing, so a message that fails there leaves no gap in the numbers.
    ++nextIndex;
    sendBuffer.Length() > limits.backlog ? Cut() : Flush();
}

void Link::Close() {
    if (!isOpen) return;
    // Before `Flush`, which shuts down the sending side only when the link is no longer open.
    StopServing();
    deadline.Start(limits.linger, [this] { Cut(); });
    Flush();
}

void Link::MarkLoggedOn() {
    if (!isOpen || isLoggedOn) return;
    isLoggedOn = true;
    lastHeard = Clock::now();
    WatchSilence();
}

void Link::Abandon() {
    isOpen = false;
    // Cleared before `Cut`, whose posted `Finish` would otherwise call it.
    ended = nullptr;
    Cut();
    connection.reset();
}

void Link::Serve(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Engine::Log::Warning(fmt::format("dropped the client at {}: {}", remoteAddress, failure.what()));
        Close();
    }
}

void Link::Receive() {
    socket.async_read_some(asio::buffer(incoming), std::bind_front(&Link::OnReceived, shared_from_this()));
}

void Link::OnReceived(std::error_code error, size_t count) {
    if (error) {
        hasPeerFinished = true;
        // A client may end its own sending and still read, so a write under way may finish;
        // `Flush` cuts once the buffer is empty.
        return error == asio::error::eof && isSending ? Close() : Cut();
    }
    if (isOpen) recvBuffer.Write(ByteView(incoming).first(count));
    // Read on after a close: a socket that is closed on unread bytes is reset, and may lose our last message.
    Receive();
    if (!isOpen) return;

    Serve([this] {
        while (isOpen && parser.RecvHandle()) Deliver(MessagePacker::DeserializeFrom(parser.GetPacket()));
        if (parser.HasDroppedFrame()) Engine::Fail("a frame failed its check");
    });
}

void Link::Deliver(MPInfo message) {
    using namespace PlatformMessage;
    if (isLoggedOn) lastHeard = Clock::now();
    if (message.Is(MDM_CS_Platform, SUB_CS_C_HeartLogic)) {
        return Send({.mainId = MDM_CS_Platform, .subId = SUB_CS_S_HeartLogic, .nTime = message.nTime});
    }
    order.Add(std::move(message));
    while (const std::optional<MPInfo> next = order.TakeNext()) {
        // A handler may close the link; the messages after it are then taken out and dropped.
        if (isOpen) connection->OnMessage(*next);
    }
    if (order.WaitingCount() > limits.outOfOrder) Engine::Fail("too many messages wait for an earlier one");
}

void Link::Flush() {
    if (isSending || !socket.is_open()) return;
    const ByteView piece = sendBuffer.First();
    if (!piece.empty()) {
        isSending = true;
        socket.async_write_some(asio::buffer(piece.data(), piece.size()),
                                std::bind_front(&Link::OnSent, shared_from_this()));
    } else if (hasPeerFinished) {
        Cut();
    } else if (!isOpen) {
        std::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
    }
}

void Link::OnSent(std::error_code error, size_t count) {
    isSending = false;
    if (error) return Cut();
    // The bytes stay in the buffer until here, because the write reads them from there.
    sendBuffer.Consume(count);
    Flush();
}

void Link::WatchLogon() {
    deadline.Start(limits.logon, [this] { Cut(); });
}

void Link::WatchSilence() {
    // Messages move `lastHeard` and not the timer. With a limit of 30 s and a last message at 20
    // s, the timer wakes at 30 s and is set again for 50 s.
    deadline.StartAt(lastHeard + limits.silence,
                     [this] { Clock::now() >= lastHeard + limits.silence ? Cut() : WatchSilence(); });
}

void Link::Cut() {
    if (!socket.is_open()) return;
    std::error_code ignored;
    socket.close(ignored);
    deadline.Cancel();
    StopServing();
}

void Link::StopServing() {
    isOpen = false;
    // Posted, because the caller may be the connection's own code, which must return before the
    // connection is destroyed.
    loop.Post(std::bind_front(&Link::Finish, shared_from_this()));
}

void Link::Finish() {
    if (const std::unique_ptr<Connection> gone = std::move(connection)) Engine::Guarded([&] { gone->OnClosed(); });
    // After a `Close` the first `Finish` may find the socket still open, and leaves this to the
    // one that `Cut` posts.
    if (!socket.is_open() && ended) std::exchange(ended, nullptr)();
}

}  // namespace Server
