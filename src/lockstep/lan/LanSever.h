#pragma once

#include <map>

#include "lockstep/lan/LanSockets.h"
#include "lockstep/lan/ServerLogicMain.h"

namespace MKFrameSync::Network {

/// The host's side of the local network: it takes connections and passes what they say to the frame server.
class LanSever {
public:
    /// A `Failure` when it cannot listen there.
    LanSever(const std::string& address, uint16_t port);

    uint16_t Port() const { return listener.Port(); }
    /// For the host's own client, which must come first to get the first chair.
    std::unique_ptr<LanLink> ConnectLocally();
    void OnUpdate();

private:
    void Admit(std::unique_ptr<LanLink> link);

    LanListener listener;
    std::map<int, std::unique_ptr<LanLink>> links;
    int nextId = 0;
    Server::ServerLogicMain frames;
};

}  // namespace MKFrameSync::Network
