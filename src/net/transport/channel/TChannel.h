#pragma once

#include <mutex>

#include <asio/ip/tcp.hpp>

#include "net/transport/channel/AChannel.h"
#include "net/transport/channel/MessageResPool.h"
#include "net/wire/PacketParser.h"

namespace MKBasic::Net {

class TService;

/// A channel over a TCP socket, with one receive and at most one send outstanding. Only the completion thread touches
/// the socket: the other threads post to it.
class TChannel final : public AChannel, public std::enable_shared_from_this<TChannel> {
public:
    TChannel(TService& service, asio::ip::tcp::socket socket, Net::ChannelType type, IPEndPoint remote);

    bool IsConnect() const override { return isConnected; }
    void Start() override;
    void Send(std::span<uint8_t> body) override;
    void Close() override;
    void Dispose() override;
    void OnError(int code) override;

    /// Sends what is queued, unless that is under way.
    void StartSend();

private:
    void OnCompletionThread(void (TChannel::*work)());
    void ConnectAsync();
    void OnConnectComplete(std::error_code error);
    void StartTraffic();
    void RecvAsync();
    void OnRecvComplete(std::error_code error, size_t count);
    void SendAsync();
    void OnSendComplete(std::error_code error, size_t count);
    void CloseSocket();

    TService& Service;
    asio::ip::tcp::socket socket;
    const asio::any_io_executor executor = socket.get_executor();
    asio::ip::tcp::resolver resolver{executor};

    const std::shared_ptr<CircularBuffer> recvBuffer = MessageResPool::CreatCBuffer();
    const std::shared_ptr<CircularBuffer> sendBuffer = MessageResPool::CreatCBuffer();
    const std::shared_ptr<Bytes> readStream = MessageResPool::CreatMemoryStream(Define::MaxFrameSize);
    const std::shared_ptr<Bytes> recvStream = MessageResPool::CreatMemoryStream(Define::SOCKET_TCP_BUFFER);
    PacketParser parser;

    /// Guards `sendBuffer` and `isSending`.
    std::mutex sendLock;
    bool isSending = false;
    std::atomic<bool> isConnected;
    /// Closed, and still sending what was queued.
    std::atomic<bool> IsCloseing = false;
};

}  // namespace MKBasic::Net
