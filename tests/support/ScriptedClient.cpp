/*
 * Speaks the game's wire format over a blocking TCP socket. Send numbers a message, and Frame
 * packs it with the same parser class that takes incoming bytes apart. Receive feeds the parser
 * from the socket until a whole packet is there, and the other waiting calls are built on it.
 */
#include "support/ScriptedClient.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Failure.h"

using Engine::Fail;
using namespace MKBasic::Net;

ScriptedClient::ScriptedClient(uint16_t port, const char* from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A recv that waits a minute in vain fails with EAGAIN, which Receive turns into a failed test
    // rather than a hang.
    const timeval patience{.tv_sec = 60};
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &own.sin_addr);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The port in `own` stays zero, so the kernel picks a free one and only the address is the
    // caller's.
    if (bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return;
    }
    // No destructor runs for an object whose constructor throws, so the socket is closed before
    // Fail.
    Close();
    Fail("nobody listens on port {}", port);
}

void ScriptedClient::Send(int mainId, int subId, Bytes payload) {
    SendBytes(Frame({.mainId = mainId, .subId = subId, .nIndex = ++sentCount, .data = std::move(payload)}));
}

void ScriptedClient::SendBytes(ByteView bytes) const {
    // MSG_NOSIGNAL keeps a connection that the server has closed from killing the test by SIGPIPE.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

Bytes ScriptedClient::Frame(const MPInfo& message) {
    CircularBuffer queue;
    Bytes bytes;
    PacketParser(queue, queue, bytes, ByteMaps()).SendHandle(MessagePacker().SerializeTo(message));
    queue.Read(bytes, queue.Length());
    return bytes;
}

std::optional<MPInfo> ScriptedClient::Receive() {
    // One recv may bring part of a packet or several, so the parser is asked first, and what the
    // last read left over is used up before the socket is touched.
    while (!parser.RecvHandle()) {
        std::array<uint8_t, 4096> bytes;
        const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) Fail("the server says nothing");
        // Zero is an orderly close, and errors such as a reset count as closed too.
        if (count <= 0) return std::nullopt;
        received.Write(ByteView(bytes).first(count));
    }
    MPInfo message = MessagePacker::DeserializeFrom(parser.GetPacket());
    // The server's indices start from 0, unlike this client's.
    if (message.nIndex != receivedCount++) Fail("the server's index {} is out of turn", message.nIndex);
    return message;
}

MPInfo ScriptedClient::Expect(int mainId, int subId) {
    MPInfo message = ReceiveOrFail();
    if (!message.Is(mainId, subId)) Fail("{}/{} came in place of {}/{}", message.mainId, message.subId, mainId, subId);
    return message;
}

MPInfo ScriptedClient::Await(int mainId, int subId) {
    for (;;) {
        if (MPInfo message = ReceiveOrFail(); message.Is(mainId, subId)) return message;
    }
}

std::vector<MPInfo> ScriptedClient::Settle() {
    using namespace PlatformMessage;
    // The heartbeat's answer marks the end of what came before. It goes past Send, so sentCount
    // does not move.
    SendBytes(Frame({.mainId = MDM_CS_Platform, .subId = SUB_CS_C_HeartLogic}));
    std::vector<MPInfo> messages;
    for (;;) {
        MPInfo message = ReceiveOrFail();
        if (message.Is(MDM_CS_Platform, SUB_CS_S_HeartLogic)) return messages;
        messages.push_back(std::move(message));
    }
}

std::vector<MPInfo> ScriptedClient::AwaitClose() {
    std::vector<MPInfo> messages;
    while (std::optional<MPInfo> message = Receive()) messages.push_back(std::move(*message));
    return messages;
}

void ScriptedClient::Close() {
    // The handle becomes -1, so the destructor may follow an explicit Close.
    if (socket >= 0) close(std::exchange(socket, -1));
}

MPInfo ScriptedClient::ReceiveOrFail() {
    std::optional<MPInfo> message = Receive();
    if (!message) Fail("the server has closed the connection");
    return std::move(*message);
}
