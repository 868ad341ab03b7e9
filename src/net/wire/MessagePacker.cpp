/*
 * Puts a 12-byte head before a message's payload to make a body, and splits such a body again.
 * Both directions walk the fields of MessageHead in the same order. SerializeTo reuses one buffer,
 * while DeserializeFrom copies the payload out.
 */
#include "net/wire/MessagePacker.h"

#include "engine/core/Failure.h"
#include "net/wire/Packet.h"
#include "net/wire/TimeHelper.h"

namespace MKBasic::Net {
namespace {

struct MessageHead {
    uint16_t mainId = 0;
    uint16_t subId = 0;
    uint32_t nTime = 0;
    uint32_t nIndex = 0;

    void Fields(auto& field) {
        field("mainId", mainId);
        field("subId", subId);
        field("nTime", nTime);
        field("nIndex", nIndex);
    }
};

}  // namespace

std::span<uint8_t> MessagePacker::SerializeTo(const MPInfo& message) {
    // An id of 65537 goes out as 1, and -1 arrives as 65535.
    const MessageHead head{static_cast<uint16_t>(message.mainId), static_cast<uint16_t>(message.subId), message.nTime,
                           message.nIndex};
    stream.clear();
    Packet::ToData(head, stream);
    stream.insert(stream.end(), message.data.begin(), message.data.end());
    return stream;
}

MPInfo MessagePacker::DeserializeFrom(ByteView body) {
    // Must come before `first`, which is undefined past the body's end. A body of just the head
    // gives empty data.
    if (body.size() < Define::PACKET_TCP_COMMAND) Engine::Fail("a message of {} bytes has no head", body.size());
    MessageHead head;
    Packet::FromData(head, body.first(Define::PACKET_TCP_COMMAND));
    return {.mainId = head.mainId,
            .subId = head.subId,
            .nTime = head.nTime,
            .nIndex = head.nIndex,
            .data = Bytes(body.begin() + Define::PACKET_TCP_COMMAND, body.end()),
            .nTimeReceive = static_cast<uint64_t>(TimeHelper::Now(TimeHelper::S2T))};
}

}  // namespace MKBasic::Net
