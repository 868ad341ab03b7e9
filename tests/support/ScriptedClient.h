#pragma once

#include <optional>

#include "net/wire/MessagePacker.h"
#include "net/wire/Packet.h"
#include "net/wire/PacketParser.h"

/// A client that a test speaks through, message by message, to a server on loopback that runs on another thread. Each
/// call waits; one that waits for long fails the test.
class ScriptedClient {
public:
    using Bytes = MKBasic::Net::Bytes;
    using MPInfo = MKBasic::Net::MPInfo;

    /// From a loopback address of the test's choosing, such as "127.0.0.2".
    explicit ScriptedClient(uint16_t port, const char* from = "127.0.0.1");
    ScriptedClient(const ScriptedClient&) = delete;
    ~ScriptedClient() { Close(); }

    /// Numbered from 1.
    template <Engine::Record T>
    void Send(int mainId, int subId, const T& record) {
        Send(mainId, subId, MKBasic::Net::Packet::ByteArray(record).value());
    }
    void Send(int mainId, int subId, Bytes payload = {});
    void SendBytes(MKBasic::Net::ByteView bytes) const;
    /// The message as it travels.
    static Bytes Frame(const MPInfo& message);

    /// None once the server has closed the connection.
    std::optional<MPInfo> Receive();
    /// The very next message must be this one.
    MPInfo Expect(int mainId, int subId);
    /// Passes over other messages until this one comes.
    MPInfo Await(int mainId, int subId);
    template <Engine::Record T>
    T Expect(int mainId, int subId) {
        return MKBasic::Net::Packet::Deserialize<T>(Expect(mainId, subId).data).value();
    }
    template <Engine::Record T>
    T Await(int mainId, int subId) {
        return MKBasic::Net::Packet::Deserialize<T>(Await(mainId, subId).data).value();
    }

    /// All that the server sends until it has worked through what this client has sent so far.
    std::vector<MPInfo> Settle();
    /// All that the server sends until it closes the connection.
    std::vector<MPInfo> AwaitClose();
    void Close();

private:
    MPInfo ReceiveOrFail();

    int socket = -1;
    uint32_t sentCount = 0;
    uint32_t receivedCount = 0;
    MKBasic::Net::CircularBuffer received;
    MKBasic::Net::CircularBuffer unused;
    Bytes frame;
    MKBasic::Net::PacketParser parser{received, unused, frame, MKBasic::Net::ByteMaps()};
};
