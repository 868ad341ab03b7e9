/*
 * Turns messages into a byte stream and back. Append and AppendPing write a Head to the end of the
 * stream, and Append puts a Content after it; Take cuts whole messages off the front. The stream
 * belongs to the caller and may end in the middle of a message, so the same buffer must be handed
 * to Take again once more bytes are in it.
 */
#include "net/lan/LanMessage.h"

#include "engine/core/Failure.h"
#include "net/wire/Packet.h"

namespace MKFrameSync::Network::LanMessage {
namespace {

using MKBasic::Net::ByteView;
using MKBasic::Net::Packet;

constexpr uint16_t PingType = 1;
constexpr size_t HeadSize = 4;
/// The ids, the time, the index and the body's length.
constexpr size_t IdsSize = 14;
// The head counts ids and body together in 16 bits, so 65535 - 14 leaves 65521 bytes for the body.
constexpr size_t LongestBody = UINT16_MAX - IdsSize;

struct Head {
    /// Of what follows the head.
    uint16_t length = 0;
    uint16_t type = 0;

    void Fields(auto& field) {
        field("length", length);
        field("type", type);
    }
};

struct Content {
    uint16_t main = 0;
    uint16_t sub = 0;
    uint32_t time = 0;
    uint32_t index = 0;
    Bytes body;

    void Fields(auto& field) {
        field("main", main);
        field("sub", sub);
        field("time", time);
        field("index", index);
        field("body", body, MKBasic::Net::Counted<uint16_t>{"n", LongestBody});
    }
};

}  // namespace

void Append(Bytes& stream, const MPInfo& message) {
    if (message.data.size() > LongestBody) Engine::Fail("a body of {} bytes is too long", message.data.size());
    // A body of 10 bytes gives a length of 24, and 28 bytes in the stream with the head.
    Packet::ToData(Head{static_cast<uint16_t>(IdsSize + message.data.size()), DATAMSG}, stream);
    const Content content{static_cast<uint16_t>(message.mainId), static_cast<uint16_t>(message.subId), message.nTime,
                          message.nIndex, message.data};
    Packet::ToData(content, stream, UINT16_MAX);
}

void AppendPing(Bytes& stream) {
    Packet::ToData(Head{0, PingType}, stream);
}

std::optional<MPInfo> Take(Bytes& stream) {
    while (stream.size() >= HeadSize) {
        const Head head = Packet::Deserialize<Head>(ByteView(stream).first(HeadSize)).value();
        const bool isPing = head.type == PingType && head.length == 0;
        if (!isPing && head.type != DATAMSG) Engine::Fail("there is no message of type {}", head.type);
        // Nothing has been erased yet, so the next call reads the same head again.
        if (stream.size() < HeadSize + head.length) break;

        std::optional<Content> content;
        if (!isPing) content = Packet::Deserialize<Content>(ByteView(stream).subspan(HeadSize, head.length));
        stream.erase(stream.begin(), stream.begin() + HeadSize + head.length);
        if (isPing) continue;
        // A length of 20 with a body that counts 4 bytes fails here, since 14 + 4 is 18.
        if (!content || IdsSize + content->body.size() != head.length) Engine::Fail("a message's lengths disagree");
        return MPInfo{content->main, content->sub, content->time, content->index, std::move(content->body)};
    }
    return std::nullopt;
}

}  // namespace MKFrameSync::Network::LanMessage
