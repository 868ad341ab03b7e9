#pragma once

#include <map>

#include "net/lan/ILanHostLogic.h"
#include "net/transport/MessageDispatchCenter.h"

namespace MKFrameSync::Network {

class LanBroadcast;
class LanLink;
class LanSever;

/// The transport of a match on the local network. One device hosts, and announces that by broadcast; another hears of
/// it and joins. Either way it is this device's `Game` socket, so the match sends and listens as it does online.
class LanNetMgr {
public:
    /// What each host broadcasts, by the address at which it is joined.
    using Rooms = std::map<std::string, std::string>;

    explicit LanNetMgr(MKBasic::Net::IMessageDispatch& dispatch);
    ~LanNetMgr();

    // Each of these three is a `Failure` when its sockets cannot be opened.
    void CreatHost(const std::string& broadcastData);
    /// "ADDRESS" or "ADDRESS:PORT".
    void CreatClient(const std::string& addres);
    /// Forgets the hosts that it has heard of, and listens.
    void CreatClientDiscovery();
    void Close();

    /// A host that has stopped stays in it.
    const Rooms& ServerRooms() const { return rooms; }
    /// What another player types to join this host. Empty without a network.
    std::string HostAddress() const;

    bool IsConnect() const;
    /// False when there is no connection.
    bool SendData(const MKBasic::Net::MPInfo& info);
    void OnUpdate();

    /// 1 when connected; 0 when the connection is lost or could not be made.
    Engine::Event<int> OnConnectCall;
    Engine::Event<> OnServerRoomChange;
    /// The frame server that a host runs. The match fills it in; without it `CreatHost` fails.
    ILanHostLogic::Factory HostLogic;

private:
    void Announce();
    void Discover();
    void UpdateClient();

    MKBasic::Net::IMessageDispatch& m_messageDispatch;
    std::unique_ptr<LanSever> _sever;
    /// Shared, since a handler of its messages may close it.
    std::shared_ptr<LanLink> _client;
    bool hasConnected = false;

    std::unique_ptr<LanBroadcast> m_discovery;
    std::string announcedName;
    double nextAnnouncement = 0;
    Rooms rooms;
};

}  // namespace MKFrameSync::Network
