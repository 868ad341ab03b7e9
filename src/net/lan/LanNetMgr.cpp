/*
 * Drives a match's connection from the main loop, as host, as guest or as a listener for hosts.
 * CreatHost, CreatClient and CreatClientDiscovery each begin from a closed state, and OnUpdate
 * then moves everything on. With a server it runs the server and announces it; with discovery
 * alone it collects rooms; and with a client it dispatches what has come in. The host plays
 * through a client of its own, so sending and receiving are the same on both devices.
 */
#include "net/lan/LanNetMgr.h"

#include "data/AllPamConfig.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "net/lan/LanAnnouncement.h"
#include "net/lan/LanSever.h"
#include "net/transport/NetworkHelper.h"

namespace MKFrameSync::Network {
namespace {

using namespace Engine;
using namespace MKBasic::Net;
using LanGame::LanDefing::Announcement;

constexpr double AnnouncementSeconds = 0.5;
// Bounds both the rooms that are kept and the datagrams that one update reads.
constexpr size_t MostRooms = 32;

const AllPamConfig& Settings() {
    return AllPamConfig::Instance();
}

std::unique_ptr<LanBroadcast> OpenDiscovery(LanBroadcast::Role role) {
    return std::make_unique<LanBroadcast>(role, Settings().LanBroadcastAddress, Settings().LanDiscoveryPort);
}

// CreatClient puts the usual port back when the address has none.
std::string JoinAddress(const std::string& host, uint16_t port) {
    return port == Settings().LanPort ? host : fmt::format("{}:{}", host, port);
}

}  // namespace

LanNetMgr::LanNetMgr(IMessageDispatch& dispatch) : m_messageDispatch(dispatch) {}

LanNetMgr::~LanNetMgr() = default;

void LanNetMgr::CreatHost(const std::string& broadcastData) {
    Close();
    m_discovery = OpenDiscovery(LanBroadcast::Role::Sender);
    _sever = std::make_unique<LanSever>(Settings().LanListenAddress, Settings().LanPort, HostLogic);
    // Taken before the first OnUpdate can accept a guest, so the host's own link gets the first
    // id.
    _client = _sever->ConnectLocally();
    announcedName = broadcastData;
}

void LanNetMgr::CreatClient(const std::string& addres) {
    // Worked out before Close, which clears rooms: the argument may refer to a key of that map.
    const IPEndPoint host = Contains(addres, ":") ? NetworkHelper::ToIPEndPoint(addres)
                                                  : IPEndPoint{addres, static_cast<uint16_t>(Settings().LanPort)};
    Close();
    _client = LanLink::Connect(host.host, host.port);
}

void LanNetMgr::CreatClientDiscovery() {
    Close();
    m_discovery = OpenDiscovery(LanBroadcast::Role::Listener);
}

void LanNetMgr::Close() {
    // The other player is still to hear what the host's own client has said last.
    if (_sever) _sever->OnUpdate();
    _sever.reset();
    _client.reset();
    m_discovery.reset();
    rooms.clear();
    hasConnected = false;
}

std::string LanNetMgr::HostAddress() const {
    const std::string own = _sever ? m_discovery->OwnAddress() : "";
    return own.empty() ? own : JoinAddress(own, _sever->Port());
}

bool LanNetMgr::IsConnect() const {
    return _client && _client->IsOpen();
}

bool LanNetMgr::SendData(const MPInfo& info) {
    // True means that the message was handed to the link, not that the other end has it.
    if (IsConnect()) _client->Send(info);
    return IsConnect();
}

void LanNetMgr::OnUpdate() {
    if (_sever) {
        // The server goes before the client, so what it answers now can be dispatched in this same
        // update.
        _sever->OnUpdate();
        Announce();
    } else if (m_discovery) {
        Discover();
    }
    if (_client) UpdateClient();
}

void LanNetMgr::Announce() {
    if (Time::RealNow() < nextAnnouncement) return;
    nextAnnouncement = Time::RealNow() + AnnouncementSeconds;
    m_discovery->Send(Packet::ByteArray(Announcement{Announcement::Key, _sever->Port(), announcedName}).value());
}

void LanNetMgr::Discover() {
    const size_t known = rooms.size();
    for (size_t heard = 0; heard < MostRooms; ++heard) {
        const std::optional<LanBroadcast::Datagram> datagram = m_discovery->Receive();
        if (!datagram) break;
        const auto host = Packet::Deserialize<Announcement>(datagram->bytes);
        if (!host || host->key != Announcement::Key || rooms.size() == MostRooms) continue;
        rooms[JoinAddress(datagram->sender, host->port)] = ToUtf8(ToUtf32(host->broadcastData));
    }
    // Rooms are only added here, so a changed size means a new address. New text from a known host
    // raises no event.
    if (rooms.size() != known) OnServerRoomChange();
}

void LanNetMgr::UpdateClient() {
    // This copy keeps the link alive while handlers run. Once a handler has closed or replaced
    // _client, the rest of the old link's messages and its loss are passed over.
    const std::shared_ptr<LanLink> client = _client;
    const std::vector<MPInfo> messages = client->Poll();
    if (client->IsOpen() && !std::exchange(hasConnected, true)) OnConnectCall(1);
    for (const MPInfo& message : messages) {
        if (_client == client) m_messageDispatch.MessageDispatch(message, enSocketType::Game);
    }
    if (_client != client || !client->IsClosed()) return;
    // Reset before the event, so that a handler can start a new connection without losing it here.
    _client.reset();
    OnConnectCall(0);
}

}  // namespace MKFrameSync::Network
