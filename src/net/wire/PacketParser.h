#pragma once

#include "net/wire/ByteMaps.h"
#include "net/wire/CircularBuffer.h"

namespace MKBasic::Net {

struct HeadInfo {
    uint8_t cbDataKind = 0;
    /// Brings the sum of the plain body's bytes to 0.
    uint8_t cbCheckCode = 0;
    /// With the head.
    uint16_t wPacketSize = 0;
};

enum class ParserState { PacketSize, PacketBody };

/// Cuts received bytes into frame bodies, and frames the bodies that are to be sent. The two directions share nothing,
/// so each may have a thread of its own.
class PacketParser {
public:
    PacketParser(CircularBuffer& received, CircularBuffer& toSend, Bytes& frame, const ByteMaps& byteMaps)
        : recvBuffer(received), sendBuffer(toSend), memoryStream(frame), maps(byteMaps) {}

    /// Scrambles the body in place and queues it as one frame. Fails, and queues nothing, when it is too long.
    void SendHandle(std::span<uint8_t> body);

    /// True when a body waits for `GetPacket`. A frame that fails its check is dropped and answers false; a head that
    /// announces less than itself fails.
    bool RecvHandle();
    /// Good until the next `RecvHandle`.
    ByteView GetPacket();
    bool HasDroppedFrame() const { return hasDroppedFrame; }
    void Clear();

private:
    bool ReadHead();
    void MapperBuffer(std::span<uint8_t> body, HeadInfo& head) const;
    bool UnmapperBuffer(std::span<uint8_t> body, const HeadInfo& head) const;

    CircularBuffer& recvBuffer;
    CircularBuffer& sendBuffer;
    Bytes& memoryStream;
    const ByteMaps maps;
    ParserState state = ParserState::PacketSize;
    HeadInfo recinfo;
    bool isOK = false;
    bool hasDroppedFrame = false;
};

}  // namespace MKBasic::Net
