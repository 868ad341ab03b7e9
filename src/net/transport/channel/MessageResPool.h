#pragma once

#include <memory>

#include "net/wire/CircularBuffer.h"

/// The buffers of channels that have ended, kept for the next ones. Each goes back by itself when its last holder lets
/// go of it, on whichever thread.
namespace MKBasic::Net::MessageResPool {

std::shared_ptr<CircularBuffer> CreatCBuffer();
std::shared_ptr<Bytes> CreatMemoryStream(size_t requiredSize);

}  // namespace MKBasic::Net::MessageResPool
