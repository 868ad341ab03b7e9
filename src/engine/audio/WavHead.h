#pragma once

#include <cstdint>

namespace Engine {

/// The head of the plain WAV files that the build writes: the samples follow it at once.
struct WavHead {
    char riff[4];
    uint32_t fileBytes;
    char format[12];
    uint16_t encoding, channels;
    uint32_t sampleRate, bytesPerSecond;
    uint16_t frameBytes, sampleBits;
    char data[4];
    uint32_t dataBytes;
};

}  // namespace Engine
