/*
 * Encodes a signal as a WAV file, built in memory out of nested chunks and then written in one go.
 * Samples must lie within -1 to 1.
 */
#include "Wav.h"

#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

constexpr uint16_t PcmEncoding = 1;
constexpr uint16_t Channels = 1;
constexpr uint16_t SampleBytes = sizeof(int16_t);

/// Low byte first.
template <class Integer>
std::string Bytes(Integer value) {
    std::string bytes;
    for (size_t index = 0; index < sizeof value; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

// The size counts the body alone, without the name and the size field.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + Bytes(static_cast<uint32_t>(body.size())) + body;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Signal& signal) {
    const std::string format = Bytes(PcmEncoding) + Bytes(Channels) + Bytes<uint32_t>(SampleRate) +
                               Bytes<uint32_t>(SampleRate * SampleBytes) + Bytes(SampleBytes) +
                               Bytes<uint16_t>(8 * SampleBytes);
    std::string samples;
    for (const double sample : signal) {
        // A sample of 0.8 becomes 26214; one beyond full scale would not fit the 16 bits.
        samples += Bytes(static_cast<int16_t>(std::lround(sample * std::numeric_limits<int16_t>::max())));
    }

    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
    // Closing flushes the buffer, so the test below also catches a late write error.
    file.close();
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace Synth
