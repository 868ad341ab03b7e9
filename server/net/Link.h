#pragma once

#include <asio/ip/tcp.hpp>

#include "net/wire/MessageOrder.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/PacketParser.h"
#include "server/net/Listener.h"

namespace Server {

/// The socket behind a `Connection`: frames, numbering, heartbeats and the limits.
class Link : public Engine::Object, public std::enable_shared_from_this<Link> {
public:
    /// Which end of the connection this is: a client counts its messages from 1, and a server from 0.
    enum class End { Server, Client };

    Link(EventLoop& eventLoop, asio::ip::tcp::socket client, const ConnectionLimits& given,
         const MKBasic::Net::ByteMaps& byteMaps, End end = End::Server);

    /// `onEnded` is called when the socket is closed and the connection gone.
    void Start(std::unique_ptr<Connection> served, std::function<void()> onEnded);
    void Send(MPInfo message);
    void Close();
    /// From here on the silence limit holds, in place of the logon deadline.
    void MarkLoggedOn();
    /// Ends at once, and tells nobody.
    void Abandon();
    bool IsOpen() const { return isOpen; }

    std::string remoteAddress;
    std::string localAddress;

private:
    /// Runs the connection's code, or the parser over the client's bytes: a failure closes the link.
    void Serve(const std::function<void()>& work);
    void Receive();
    void OnReceived(std::error_code error, size_t count);
    void Deliver(MPInfo message);
    void Flush();
    void OnSent(std::error_code error, size_t count);
    void WatchLogon();
    void WatchSilence();
    void Cut();
    void StopServing();
    void Finish();

    EventLoop& loop;
    asio::ip::tcp::socket socket;
    const ConnectionLimits limits;
    std::unique_ptr<Connection> connection;
    std::function<void()> ended;
    bool isOpen = true;
    bool isSending = false;
    bool hasPeerFinished = false;
    bool isLoggedOn = false;

    std::array<uint8_t, MKBasic::Net::Define::SOCKET_TCP_BUFFER> incoming;
    MKBasic::Net::CircularBuffer recvBuffer;
    MKBasic::Net::CircularBuffer sendBuffer;
    Bytes frame;
    MKBasic::Net::PacketParser parser;
    MKBasic::Net::MessagePacker packer;
    MKBasic::Net::MessageOrder order;
    uint32_t nextIndex;

    /// Only once logged on.
    Clock::time_point lastHeard = Clock::now();
    /// The logon's, the silence's or the linger's.
    Timer deadline{loop};
};

}  // namespace Server
