/*
 * Cuts one fuzzed stream in two ways, into small pieces and as a whole, and aborts if the
 * delivered payloads differ. Bytes go through a circular buffer into the parser, and the frames it
 * accepts pass through a MessageOrder before they count as delivered. The input is then also
 * framed by the parser's sending side, and each copy has to come out unchanged.
 */
#include <algorithm>

#include "Require.h"
#include "engine/core/Failure.h"
#include "net/wire/MessageOrder.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/PacketParser.h"

using namespace MKBasic::Net;

namespace {

/// The payloads that a connection delivers when the stream arrives in pieces of that size.
std::vector<Bytes> Deliver(ByteView stream, size_t pieceSize) {
    CircularBuffer received;
    Bytes frame;
    PacketParser parser(received, received, frame, ByteMaps());
    MessageOrder order;
    std::vector<Bytes> payloads;
    try {
        while (!stream.empty()) {
            const size_t count = std::min(pieceSize, stream.size());
            received.Write(stream.first(count));
            stream = stream.subspan(count);
            // A dropped frame answers false, but has taken its bytes.
            for (size_t before = SIZE_MAX; received.Length() < before;) {
                // The loop goes on only while a call takes bytes, so a half-arrived frame waits
                // for the next piece.
                before = received.Length();
                if (parser.RecvHandle()) order.Add(MessagePacker::DeserializeFrom(parser.GetPacket()));
                while (const std::optional<MPInfo> next = order.TakeNext()) payloads.push_back(next->data);
            }
        }
    } catch (const Engine::Failure&) {
        // An empty payload marks the failure, so both cuttings must also agree on whether the
        // stream fails.
        payloads.emplace_back();
    }
    return payloads;
}

Bytes Framed(ByteView payload, uint32_t copies) {
    CircularBuffer queue;
    Bytes stream;
    PacketParser parser(queue, queue, stream, ByteMaps());
    MessagePacker packer;
    // Five copies are numbered 4, 3, 2, 1, 0, as the count drops before the body runs.
    while (copies-- > 0)
        parser.SendHandle(packer.SerializeTo({.nIndex = copies, .data = {payload.begin(), payload.end()}}));
    queue.Read(stream, queue.Length());
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > Define::SOCKET_TCP_PACKET) return 0;
    // Gives 1 to 256; a size of zero would never use up the stream.
    const size_t pieceSize = data[0] + 1;
    const ByteView bytes(data + 1, size - 1);
    Require(Deliver(bytes, pieceSize) == Deliver(bytes, SIZE_MAX));

    // Enough copies to cross the buffers' chunks.
    constexpr uint32_t Copies = 5;
    Require(Deliver(Framed(bytes, Copies), pieceSize) == std::vector(Copies, Bytes(bytes.begin(), bytes.end())));
    return 0;
}
