/*
 * Runs one TCP connection as a chain of asynchronous steps on the service's completion thread.
 * Start leads to StartTraffic, directly or by way of ConnectAsync, and each receive that completes
 * feeds the parser and begins the next. Send only queues a frame and marks the channel; the
 * service's Update then calls StartSend, and SendAsync and OnSendComplete take turns until the
 * buffer is empty. An ended channel leaves through Service.Remove, which disposes it.
 */
#include "net/transport/channel/TChannel.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>

#include "engine/core/Failure.h"
#include "net/transport/Contained.h"
#include "net/transport/NetTypes.h"
#include "net/transport/channel/TService.h"

namespace MKBasic::Net {

using asio::ip::tcp;

// `parser` is built from the buffers, so they must stay declared before it. An accepted socket
// counts as connected from the start.
TChannel::TChannel(TService& service, tcp::socket tcpSocket, Net::ChannelType type, IPEndPoint remote)
    : AChannel(type, std::move(remote)),
      Service(service),
      socket(std::move(tcpSocket)),
      parser(*recvBuffer, *sendBuffer, *readStream, service.Maps),
      isConnected(type == Net::ChannelType::Accept) {}

void TChannel::Start() {
    OnCompletionThread(isConnected ? &TChannel::StartTraffic : &TChannel::ConnectAsync);
}

void TChannel::Send(std::span<uint8_t> body) {
    if (IsDisposed) Engine::Fail("TChannel已经被Dispose, 不能发送消息");
    if (IsCloseing) return;
    {
        const std::scoped_lock guard(sendLock);
        parser.SendHandle(body);
    }
    Service.MarkNeedStartSend(Id);
}

void TChannel::Close() {
    {
        const std::scoped_lock guard(sendLock);
        // With bytes still queued the channel stays in the service until SendAsync finds the
        // buffer empty; otherwise it is removed at once.
        if (isConnected && sendBuffer->Length() > 0) IsCloseing = true;
        isConnected = false;
    }
    IsCloseing ? StartSend() : Service.Remove(Id);
}

void TChannel::Dispose() {
    AChannel::Dispose();
    isConnected = false;
    OnCompletionThread(&TChannel::CloseSocket);
}

void TChannel::OnError(int code) {
    XDebug::LogFormat(LogChannel::Messages, "TChanne OnError:{}", code);
    isConnected = false;
    if (!IsCloseing) AChannel::OnError(code);
    Service.Remove(Id);
}

void TChannel::StartSend() {
    const std::scoped_lock guard(sendLock);
    if (isSending || !(isConnected || IsCloseing)) return;
    isSending = true;
    OnCompletionThread(&TChannel::SendAsync);
}

void TChannel::OnCompletionThread(void (TChannel::*work)()) {
    // The shared pointer keeps the channel alive until the work has run.
    asio::post(executor, std::bind_front(work, shared_from_this()));
}

void TChannel::ConnectAsync() {
    auto connect = [this, self = shared_from_this()](std::error_code error, const tcp::resolver::results_type& found) {
        // After a disposal the connect must not go on, for it would open the closed socket again.
        if (error || IsDisposed) return OnConnectComplete(error);
        asio::async_connect(socket, found,
                            [self](std::error_code result, const tcp::endpoint&) { self->OnConnectComplete(result); });
    };
    resolver.async_resolve(RemoteAddress.host, std::to_string(RemoteAddress.port), tcp::resolver::numeric_service,
                           std::move(connect));
}

void TChannel::OnConnectComplete(std::error_code error) {
    if (IsDisposed) return;
    if (error) {
        Service.Remove(Id);
        return OnConnect(error.value());
    }
    // Set before StartTraffic marks the channel: StartSend ignores one that is not connected, and
    // the mark for frames queued early would be used up in vain.
    isConnected = true;
    StartTraffic();
    OnConnect(ConnectResult::Connected);
}

void TChannel::StartTraffic() {
    std::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    RecvAsync();
    Service.MarkNeedStartSend(Id);
}

void TChannel::RecvAsync() {
    socket.async_read_some(asio::buffer(*recvStream), std::bind_front(&TChannel::OnRecvComplete, shared_from_this()));
}

void TChannel::OnRecvComplete(std::error_code error, size_t count) {
    if (IsDisposed) return;
    // A socket that is closed on unread bytes is reset, and loses what it has not sent yet.
    if (IsCloseing) return error ? void() : RecvAsync();
    if (error) return OnError(error == asio::error::eof ? MessageError::RemoteShut : error.value());

    recvBuffer->Write(ByteView(*recvStream).first(count));
    // One read may hold several frames or part of one. The loop also stops when a callback
    // disposes the channel.
    const bool isSound = Contained([this] {
        while (!IsDisposed && parser.RecvHandle()) OnRead(parser.GetPacket());
    });
    isSound ? RecvAsync() : OnError(MessageError::DataParser);
}

void TChannel::SendAsync() {
    std::unique_lock guard(sendLock);
    const ByteView piece = sendBuffer->First();
    // Cleared under the same lock that found the buffer empty, so a frame queued later can start a
    // new send.
    isSending = !piece.empty();
    const bool isDrained = piece.empty() && IsCloseing;
    guard.unlock();

    if (!piece.empty()) {
        socket.async_write_some(asio::buffer(piece.data(), piece.size()),
                                std::bind_front(&TChannel::OnSendComplete, shared_from_this()));
    } else if (isDrained) {
        Service.Remove(Id);
    }
}

void TChannel::OnSendComplete(std::error_code error, size_t count) {
    if (IsDisposed) return;
    if (error || count == 0) return OnError(error ? error.value() : MessageError::RemoteShut);
    {
        const std::scoped_lock guard(sendLock);
        // A write may be partial: if 600 of 1000 bytes went out, the next SendAsync goes on with
        // the other 400.
        sendBuffer->Consume(count);
    }
    SendAsync();
}

void TChannel::CloseSocket() {
    std::error_code ignored;
    resolver.cancel();
    socket.close(ignored);
}

}  // namespace MKBasic::Net
