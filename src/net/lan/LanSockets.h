#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "net/wire/MPInfo.h"

// The sockets of the local network. None of them ever blocks, and the main thread polls them. An address is a literal
// IPv4 address; what cannot be opened is a `Failure`.
namespace MKFrameSync::Network {

using MKBasic::Net::Bytes;
using MKBasic::Net::MPInfo;

/// One end of a connection. It closes itself when the other end hangs up, falls silent or sends rubbish.
class LanLink {
public:
    using Pair = std::pair<std::unique_ptr<LanLink>, std::unique_ptr<LanLink>>;
    struct Socket;

    explicit LanLink(std::unique_ptr<Socket> opened);
    ~LanLink();

    static std::unique_ptr<LanLink> Connect(const std::string& address, uint16_t port);
    /// Both ends of a connection within the process.
    static Pair Local();

    bool IsOpen() const { return state == State::Open; }
    bool IsClosed() const { return state == State::Closed; }

    void Send(const MPInfo& message);
    /// Works the socket, and gives what has come in. The last messages may come with the close.
    std::vector<MPInfo> Poll();

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Connecting, Open, Closed };

    void Flush();
    void Receive(std::vector<MPInfo>& messages);

    std::unique_ptr<Socket> socket;
    State state = State::Open;
    Bytes incoming;
    Bytes outgoing;
    // By the system's clock: the other device does not stand still when this game's time does.
    Clock::time_point lastHeard = Clock::now();
    Clock::time_point lastSent = Clock::now();
};

class LanListener {
public:
    /// Port 0 takes a free one.
    LanListener(const std::string& address, uint16_t port);
    ~LanListener();

    uint16_t Port() const;
    /// None when nobody is waiting.
    std::unique_ptr<LanLink> Accept();

private:
    struct Socket;

    std::unique_ptr<Socket> socket;
};

/// Sends to a broadcast address, or hears what is sent to it. Several on one device may listen at once.
class LanBroadcast {
public:
    enum class Role { Sender, Listener };

    struct Datagram {
        std::string sender;
        Bytes bytes;
    };

    LanBroadcast(Role role, const std::string& address, uint16_t port);
    ~LanBroadcast();

    /// Lost without a word when the device has no network.
    void Send(const Bytes& bytes);
    std::optional<Datagram> Receive();
    /// The address from which a sender's broadcasts come. Empty without a network.
    std::string OwnAddress() const;

private:
    struct Socket;

    std::unique_ptr<Socket> socket;
};

}  // namespace MKFrameSync::Network
