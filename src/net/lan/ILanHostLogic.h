#pragma once

#include <functional>
#include <memory>

#include "net/wire/MPInfo.h"

namespace MKFrameSync::Network {

/// What a host of the local network does with its connections: the match's frame server, which the transport runs
/// without knowing it.
class ILanHostLogic {
public:
    using MPInfo = MKBasic::Net::MPInfo;
    /// It must not call back.
    using Sender = std::function<void(int connection, const MPInfo&)>;
    /// Makes one that answers through the sender.
    using Factory = std::function<std::unique_ptr<ILanHostLogic>(Sender)>;

    virtual ~ILanHostLogic() = default;

    virtual void OnConnect(int connection) = 0;
    virtual void OnDisconnect(int connection) = 0;
    virtual void OnReceiveData(int connection, const MPInfo& message) = 0;
    /// `now` is real time, in seconds.
    virtual void OnUpdate(double now) = 0;
};

}  // namespace MKFrameSync::Network
