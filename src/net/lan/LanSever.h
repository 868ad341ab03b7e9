#pragma once

#include <map>

#include "net/lan/ILanHostLogic.h"
#include "net/lan/LanSockets.h"

namespace MKFrameSync::Network {

/// The host's side of the local network: it takes connections and passes what they say to the frame server.
class LanSever {
public:
    /// A `Failure` when it cannot listen there, or without a frame server.
    LanSever(const std::string& address, uint16_t port, const ILanHostLogic::Factory& makeFrames);

    uint16_t Port() const { return listener.Port(); }
    /// For the host's own client, which must come first to get the first chair.
    std::unique_ptr<LanLink> ConnectLocally();
    void OnUpdate();

private:
    void Admit(std::unique_ptr<LanLink> link);

    LanListener listener;
    std::map<int, std::unique_ptr<LanLink>> links;
    int nextId = 0;
    std::unique_ptr<ILanHostLogic> frames;
};

}  // namespace MKFrameSync::Network
