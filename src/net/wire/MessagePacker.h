#pragma once

#include "net/wire/MPInfo.h"

namespace MKBasic::Net {

/// Turns a message into the body of a frame, and back.
class MessagePacker {
public:
    /// Good until the next call.
    std::span<uint8_t> SerializeTo(const MPInfo& message);
    /// Fails on a body that is shorter than the head.
    static MPInfo DeserializeFrom(ByteView body);

private:
    Bytes stream;
};

}  // namespace MKBasic::Net
