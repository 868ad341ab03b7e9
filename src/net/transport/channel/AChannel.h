#pragma once

#include <atomic>
#include <functional>

#include "net/transport/NetworkHelper.h"
#include "net/wire/Define.h"

namespace MKBasic::Net {

enum class ChannelType { Connect, Accept };

/// Numbers the channels: the application's id, the second, and a counter.
class IdGenerater {
public:
    static int64_t GenerateId();
    static int64_t GetAppIdFromId(int64_t id) { return id >> AppIdShift; }

    static constexpr int64_t AppId = 0;

private:
    static constexpr int AppIdShift = 48;
    static constexpr int SecondShift = 16;

    static inline std::atomic<uint16_t> value;
};

/// One connection that carries frames. Any thread may use it, and it is never used again once it has ended.
class AChannel {
public:
    AChannel(Net::ChannelType type, IPEndPoint remote) : ChannelType(type), RemoteAddress(std::move(remote)) {}
    virtual ~AChannel() = default;

    virtual bool IsConnect() const = 0;
    /// Connects, or for an accepted channel begins to receive.
    virtual void Start() = 0;
    /// Queues the body as one frame, and scrambles it in place. Fails once the channel is disposed.
    virtual void Send(std::span<uint8_t> body) = 0;
    /// What is queued is still sent. No error is reported.
    virtual void Close() = 0;
    virtual void Dispose();

    void OnRead(ByteView body) const;
    void OnConnect(int result) const;
    /// Every error ends the channel.
    virtual void OnError(int code);

    const Net::ChannelType ChannelType;
    const int64_t Id = IdGenerater::GenerateId();
    const IPEndPoint RemoteAddress;
    std::atomic<int> Error = 0;
    std::atomic<bool> IsDisposed = false;

    // Set before `Start`. They run on the completion thread, with none of the channel's locks held.
    std::function<void(int code)> errorCallback;
    /// A failure in it is a data error of the channel.
    std::function<void(ByteView body)> readCallback;
    /// With 0, or with the system's code of a failure.
    std::function<void(int result)> connectCallback;
};

}  // namespace MKBasic::Net
