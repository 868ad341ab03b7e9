#pragma once

#include "net/transport/session/Session.h"

namespace MKBasic::Net {

/// A session over one channel.
class SingleSession final : public Session {
public:
    using Session::Session;

    bool IsConnect() const override;
    bool Send(MPInfo message) override;
    void Close() override;
    void OnUpdate() override;
    void SetAddress(const SessionAddress& newAddress) override;
    void GoConnect(Engine::Callback<int> onResult) override;

private:
    /// Seconds after which a short connection that has sent nothing closes.
    static constexpr double IdleSeconds = 10;

    bool IsUp() const { return channel && channel->IsConnect(); }
    bool IsCurrent(int64_t channelId) const { return channel && channel->Id == channelId; }
    void DropChannel();
    void KeepAlive();

    void OnChannelConnect(int64_t channelId, int result);
    void OnChannelRead(int64_t channelId, ByteView body);
    void OnChannelError(int64_t channelId, int code);

    std::shared_ptr<AChannel> channel;
    std::optional<IPEndPoint> address;
    /// When the next heartbeat is due, when the last one must have been answered, and when a short connection is idle.
    double heartTimer = NoDeadline;
    double heartTimer_rc = NoDeadline;
    double connectTimer = NoDeadline;
};

}  // namespace MKBasic::Net
