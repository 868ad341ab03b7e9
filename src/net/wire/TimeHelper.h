#pragma once

#include <cstdint>

/// The transport's wall clock. It is the system's, not the calendar that a host may set: any thread may read it.
namespace MKBasic::Net::TimeHelper {

/// Ticks of 100 ns in a millisecond, and in a second.
inline constexpr int64_t MS2T = 10'000;
inline constexpr int64_t S2T = 10'000'000;

/// Ticks since 1970, divided.
int64_t ClientNow(int64_t divisor);
inline int64_t Now(int64_t divisor) {
    return ClientNow(divisor);
}

}  // namespace MKBasic::Net::TimeHelper
