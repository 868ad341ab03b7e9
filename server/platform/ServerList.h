#pragma once

#include "server/platform/PlatformServer.h"

namespace Server {

class GameServer;

/// Tells each client that logs on where the game server is. A room names that server only by its id.
class ServerList final : public PlatformService {
public:
    explicit ServerList(const GameServer& gameServer) : game(gameServer) {}

    void OnLogon(PlatformClient& client) override;
    bool OnMessage(PlatformClient&, const MPInfo&) override { return false; }

private:
    const GameServer& game;
};

}  // namespace Server
