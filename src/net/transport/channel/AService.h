#pragma once

#include <chrono>
#include <memory>

#include "net/transport/channel/AChannel.h"

namespace MKBasic::Net {

/// Makes channels, and keeps each by its id until it has ended. Any thread may call it.
class AService {
public:
    virtual ~AService() = default;

    virtual std::shared_ptr<AChannel> GetChannel(int64_t id) = 0;
    /// The channel is not started yet.
    virtual std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& remote) = 0;
    virtual void Remove(int64_t id) = 0;
    /// The network thread's tick.
    virtual void Update() = 0;
    virtual void Dispose() {}

    /// Seconds on the clock that the sessions keep their deadlines by. Setting the device's date does not move it.
    virtual double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace MKBasic::Net
