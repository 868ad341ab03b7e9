/*
 * Builds the two tables that scramble a byte and restore it.
 */
#include "net/wire/ByteMaps.h"

#include "engine/core/Failure.h"

namespace MKBasic::Net {

ByteMaps::ByteMaps(int factor, int offset) {
    if (factor % 2 == 0) Engine::Fail("the scrambling factor {} is not odd", factor);
    for (size_t plain = 0; plain < g_SendByteMap.size(); ++plain) {
        // The cast keeps the low eight bits: with 167 and 13, byte 2 gives 347 and so 91.
        const auto scrambled = static_cast<uint8_t>(factor * plain + offset);
        g_SendByteMap[plain] = scrambled;
        g_RecvByteMap[scrambled] = static_cast<uint8_t>(plain);
    }
}

}  // namespace MKBasic::Net
