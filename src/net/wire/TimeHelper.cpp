/*
 * Reads the system clock in ticks and divides, dropping the remainder: a divisor of MS2T gives
 * whole milliseconds.
 */
#include "net/wire/TimeHelper.h"

#include "engine/core/DateTime.h"

namespace MKBasic::Net {

int64_t TimeHelper::ClientNow(int64_t divisor) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Engine::Ticks>(sinceEpoch).count() / divisor;
}

}  // namespace MKBasic::Net
