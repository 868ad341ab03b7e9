#pragma once

#include <concepts>
#include <span>

#include "engine/Engine.h"

// Bits, bytes and whole numbers.
namespace GameUtils {

using Engine::Clamp;

/// False for a bit that the number does not have.
template <std::integral Number>
bool GetBitValue(Number from, unsigned index) {
    return index < 8 * sizeof(Number) && (from >> index & 1);
}

/// The number with one bit changed. A bit that it does not have is a `Failure`.
template <std::integral Number>
[[nodiscard]] Number SetBitValue(Number value, unsigned index, bool bitValue) {
    if (index >= 8 * sizeof(Number)) Fail("index {} is out of range", index);
    const uint64_t bit = uint64_t{1} << index;
    return static_cast<Number>(bitValue ? value | bit : value & ~bit);
}

/// The quotient; `result` takes the remainder.
inline int64_t DivRem(int64_t a, int64_t b, int64_t& result) {
    if (b == 0) Fail("division by zero");
    result = a % b;
    return a / b;
}

/// From 0xAARRGGBB.
inline Color Int2Color(uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

/// The bytes of `source` that `subtrahend` lacks, each once, in their order.
inline std::vector<uint8_t> ArrayOdSubtraction(std::span<const uint8_t> source, std::span<const uint8_t> subtrahend) {
    std::vector<uint8_t> rest;
    for (const uint8_t byte : source) {
        if (std::ranges::count(subtrahend, byte) + std::ranges::count(rest, byte) == 0) rest.push_back(byte);
    }
    return rest;
}

}  // namespace GameUtils
