#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace MKBasic::Net {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The sizes and marks of the transport. A frame is a frame head and a body; a body is a message head and one record.
namespace Define {

inline constexpr size_t PACKET_TCP_INFO = 4;
inline constexpr size_t PACKET_TCP_COMMAND = 12;
inline constexpr size_t PACKET_TCP_HEAD = PACKET_TCP_INFO + PACKET_TCP_COMMAND;
/// What one receive takes from a socket.
inline constexpr size_t SOCKET_TCP_BUFFER = 16384;
/// The largest record.
inline constexpr size_t SOCKET_TCP_PACKET = 16364;
/// The largest frame, with its head.
inline constexpr size_t MaxFrameSize = UINT16_MAX;

inline constexpr uint8_t DK_MAPPED = 1;
inline constexpr uint8_t DK_ENCRYPT = 2;
inline constexpr uint8_t DK_COMPRESS = 4;

}  // namespace Define

/// The heartbeat and its reply, which the transport keeps to itself.
namespace PlatformMessage {

inline constexpr int MDM_CS_Platform = 400;
inline constexpr int SUB_CS_C_HeartLogic = 1;
inline constexpr int SUB_CS_S_HeartLogic = 1;
inline constexpr int SUB_CS_C_MessageError = 4;

}  // namespace PlatformMessage
}  // namespace MKBasic::Net
