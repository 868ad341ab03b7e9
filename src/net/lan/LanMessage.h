#pragma once

#include <optional>

#include "net/wire/MPInfo.h"

/// How a message lies in a connection of the local network: its length, its type, and for the game's one type the ids
/// and the body. Nothing is scrambled.
namespace MKFrameSync::Network::LanMessage {

using MKBasic::Net::Bytes;
using MKBasic::Net::MPInfo;

inline constexpr uint16_t DATAMSG = 10000;

/// A `Failure` for a body that the length cannot count.
void Append(Bytes& stream, const MPInfo& message);
/// Says nothing but that the sender is still there.
void AppendPing(Bytes& stream);

/// Takes the next message off the front, passing over pings. None while it is not whole; a `Failure` for rubbish.
std::optional<MPInfo> Take(Bytes& stream);

}  // namespace MKFrameSync::Network::LanMessage
