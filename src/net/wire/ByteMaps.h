#pragma once

#include <array>
#include <cstdint>

namespace MKBasic::Net {

/// The substitution that frame bodies are scrambled with. It hides nothing from anyone who looks: it is no cipher.
struct ByteMaps {
    static constexpr int DefaultFactor = 167;
    static constexpr int DefaultOffset = 13;

    /// A byte `b` travels as `factor * b + offset`. Fails on an even factor, which could not be undone.
    explicit ByteMaps(int factor = DefaultFactor, int offset = DefaultOffset);

    std::array<uint8_t, 256> g_SendByteMap{};
    std::array<uint8_t, 256> g_RecvByteMap{};
};

}  // namespace MKBasic::Net
