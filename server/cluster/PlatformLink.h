#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "net/wire/MPInfo.h"
#include "server/cluster/ClusterRecords.h"
#include "server/net/EventLoop.h"

namespace Server {

class GameServer;
class Link;
using MKBasic::Net::MPInfo;

/// A game server's place in the list of a platform server elsewhere. It registers there, tells its load every second,
/// takes the tables that the platform reserves and says when their matches are over. It connects again whenever the
/// connection is lost, and its tables play on meanwhile. All of it runs on the loop.
class PlatformLink : public Engine::Object {
public:
    PlatformLink(EventLoop& eventLoop, std::string platformHost, uint16_t platformPort, std::string sharedSecret);
    ~PlatformLink() override;

    /// Starts. The game server must outlive this.
    void Serve(GameServer& gameServer, const std::string& listenAddress);

    /// For the game server's logon: only the users of a table that the platform reserved here, with the password of
    /// their logon there.
    bool IsPasswordOf(uint32_t userId, std::string_view digest) const;
    /// 0 until it has registered.
    uint16_t ServerId() const { return serverId; }

private:
    class Channel;

    void Connect();
    void OnConnected(std::error_code error);
    void OnEnded();
    void OnMessage(const MPInfo& message);
    void ReportLoad();
    void Reserve(const ClusterMessages::Reserve& request);

    EventLoop& loop;
    const std::string host;
    const uint16_t port;
    const std::string secret;
    GameServer* game = nullptr;
    std::string address;
    std::shared_ptr<Link> link;
    Engine::Ref<Channel> channel;
    uint16_t serverId = 0;
    /// Of the users who have a table here.
    std::map<uint32_t, ClusterMessages::Digest> fingerprints;
    Timer next{loop};
};

}  // namespace Server
