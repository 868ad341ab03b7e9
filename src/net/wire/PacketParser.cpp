/*
 * Frames bodies for sending and cuts received bytes back into bodies. RecvHandle takes the head
 * and then the body, and state remembers which is due, so it can be called again when more bytes
 * have come. A finished body holds up further reading until GetPacket takes it.
 */
#include "net/wire/PacketParser.h"

#include <bit>

#include "engine/core/Failure.h"
#include "frame/log/XDebug.h"

namespace MKBasic::Net {
namespace {

using HeadBytes = std::array<uint8_t, Define::PACKET_TCP_INFO>;

}  // namespace

void PacketParser::SendHandle(std::span<uint8_t> body) {
    const size_t size = Define::PACKET_TCP_INFO + body.size();
    if (size > Define::MaxFrameSize) Engine::Fail("send packet too large: {0}", body.size());

    // The 4-byte head counts too: a body of 10 bytes is announced as 14.
    HeadInfo sendinfo{.wPacketSize = static_cast<uint16_t>(size)};
    MapperBuffer(body, sendinfo);
    sendBuffer.Write(std::bit_cast<HeadBytes>(sendinfo));
    sendBuffer.Write(body);
}

bool PacketParser::RecvHandle() {
    if (isOK) return true;
    if (state == ParserState::PacketSize && !ReadHead()) return false;
    // ReadHead refuses sizes below the head's own, so this cannot go below zero.
    const size_t length = recinfo.wPacketSize - Define::PACKET_TCP_INFO;
    if (recvBuffer.Length() < length) return false;

    memoryStream.clear();
    recvBuffer.Read(memoryStream, length);
    // Reset before the check, so that after a dropped frame the next call starts at a new head.
    state = ParserState::PacketSize;
    isOK = UnmapperBuffer(memoryStream, recinfo);
    if (!isOK) {
        hasDroppedFrame = true;
        XDebug::LogErrorFormat(LogChannel::Messages,
                               "UnmapperBuffer error cbDataKind:{0} cbCheckCode:{1} wPacketSize{2}", recinfo.cbDataKind,
                               recinfo.cbCheckCode, length);
    }
    return isOK;
}

ByteView PacketParser::GetPacket() {
    isOK = false;
    return memoryStream;
}

// Forgets a half-read or waiting frame, but leaves the bytes in both buffers.
void PacketParser::Clear() {
    isOK = hasDroppedFrame = false;
    state = ParserState::PacketSize;
}

bool PacketParser::ReadHead() {
    HeadBytes head;
    if (recvBuffer.Length() < head.size()) return false;
    recvBuffer.Read(head);
    recinfo = std::bit_cast<HeadInfo>(head);
    if (recinfo.wPacketSize < head.size()) Engine::Fail("recv packet size error: {0}", recinfo.wPacketSize);
    state = ParserState::PacketBody;
    return true;
}

void PacketParser::MapperBuffer(std::span<uint8_t> body, HeadInfo& head) const {
    head.cbDataKind |= Define::DK_MAPPED;
    for (uint8_t& byte : body) {
        // Taken from the plain byte, before it is mapped: a body of 1 and 2 gives 253, and the
        // receiver's 253 + 1 + 2 wraps to 0.
        head.cbCheckCode -= byte;
        byte = maps.g_SendByteMap[byte];
    }
}

bool PacketParser::UnmapperBuffer(std::span<uint8_t> body, const HeadInfo& head) const {
    if (!(head.cbDataKind & Define::DK_MAPPED)) return true;
    uint8_t sum = head.cbCheckCode;
    for (uint8_t& byte : body) {
        byte = maps.g_RecvByteMap[byte];
        sum += byte;
    }
    return sum == 0;
}

}  // namespace MKBasic::Net
