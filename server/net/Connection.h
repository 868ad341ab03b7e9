#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "net/wire/MPInfo.h"
#include "net/wire/Packet.h"

namespace Server {

using MKBasic::Net::Bytes;
using MKBasic::Net::MPInfo;

class Link;

/// One client, as a server sees it: derive from it, and let a `Listener` make one for each socket. It gets the client's
/// messages in order, without the heartbeats, and numbers those that it sends. The listener owns it; others hold a
/// `Ref`.
class Connection : public Engine::Object {
public:
    /// Sending never calls back, and does nothing once the connection is closed. A record that is too large fails.
    template <Engine::Record T>
    void Send(int mainId, int subId, const T& record) {
        Bytes payload;
        if (!MKBasic::Net::Packet::ToData(record, payload, MaxPayload)) FailOn(mainId, subId, "cannot be written");
        Send(mainId, subId, std::move(payload));
    }
    void Send(int mainId, int subId, Bytes payload = {});

    /// What was sent still leaves, and no further message is delivered. `OnClosed` follows in a later turn of the loop.
    void Close();
    bool IsOpen() const;

    std::string RemoteAddress() const;
    /// The address by which this client reached the server.
    std::string LocalAddress() const;

    /// The message's record. Fails when it is too short.
    template <Engine::Record T>
    static T Read(const MPInfo& message) {
        std::optional<T> record = MKBasic::Net::Packet::Deserialize<T>(message.data);
        if (!record) FailOn(message.mainId, message.subId, "is too short");
        return std::move(*record);
    }

protected:
    /// Until then the connection lasts only as long as the logon deadline, whatever it sends.
    void MarkLoggedOn();

    /// The first moment at which it can send.
    virtual void OnOpened() {}
    /// A failure in here is logged and closes this connection, and no other.
    virtual void OnMessage(const MPInfo& message) = 0;
    /// Once, whichever side ended it, just before it is destroyed. Not when the listener itself is destroyed.
    virtual void OnClosed() {}

private:
    friend class Link;

    static constexpr size_t MaxPayload = MKBasic::Net::Define::MaxFrameSize - MKBasic::Net::Define::PACKET_TCP_HEAD;

    [[noreturn]] static void FailOn(int mainId, int subId, std::string_view fault);

    Engine::Ref<Link> link;
};

}  // namespace Server
