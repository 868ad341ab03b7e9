/*
 * Streams a WAV file through an SDL converter. The constructor checks the head and leaves the file
 * at the first sample; each `Read` has `Feed` top up the converter, then takes converted bytes
 * from it. `dataLeft` follows the file position, and `isDrained` marks that no more input will
 * come, though converted bytes may still be waiting.
 */
#include "engine/audio/ClipStream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <SDL.h>

#include "engine/audio/WavHead.h"
#include "engine/core/Failure.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr uint16_t PlainSamples = 1;
/// Read from the file at a time: a few of the device's buffers.
constexpr size_t ReadBytes = 8192;

}  // namespace

ClipStream::ClipStream(const std::string& file, float pitch, bool isLooping, int deviceRate, int deviceChannels)
    : loops(isLooping) {
    source.reset(std::fopen(file.c_str(), "rb"));
    WavHead head{};
    if (!source || std::fread(&head, sizeof head, 1, source.get()) != 1 || std::string_view(head.data, 4) != "data" ||
        head.encoding != PlainSamples || (head.sampleBits != 8 && head.sampleBits != 16) || head.channels == 0 ||
        head.sampleRate == 0) {
        throw ContentError(fmt::format("{}: not a plain WAV file", file));
    }
    dataStart = static_cast<long>(sizeof head);
    dataBytes = dataLeft = head.dataBytes;
    // A 22050 Hz file at pitch 2 is declared as 44100 Hz, so it lasts half as long and sounds an
    // octave higher.
    const int rate = static_cast<int>(static_cast<float>(head.sampleRate) * Clamp(pitch, 0.25f, 4));
    converter = SDL_NewAudioStream(head.sampleBits == 8 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(head.channels),
                                   rate, AUDIO_S16SYS, static_cast<Uint8>(deviceChannels), deviceRate);
    if (!converter) throw ContentError(fmt::format("{}: {}", file, SDL_GetError()));
}

ClipStream::~ClipStream() {
    SDL_FreeAudioStream(converter);
}

void ClipStream::Feed(size_t bytes) {
    std::array<uint8_t, ReadBytes> buffer{};
    while (!isDrained && static_cast<size_t>(SDL_AudioStreamAvailable(converter)) < bytes) {
        // Rewinds without flushing, so the converter sees the passes of a loop as one continuous
        // sound.
        if (dataLeft == 0 && loops && dataBytes > 0) {
            std::fseek(source.get(), dataStart, SEEK_SET);
            dataLeft = dataBytes;
        }
        // Stopping at `dataLeft` keeps any chunks that follow the samples from being played as
        // noise.
        const size_t wanted = std::min<size_t>(buffer.size(), dataLeft);
        const size_t read = wanted == 0 ? 0 : std::fread(buffer.data(), 1, wanted, source.get());
        // Reached at the end of the samples, or earlier if the file is shorter than its head says.
        // The flush releases what the converter held back for resampling.
        if (read == 0) {
            SDL_AudioStreamFlush(converter);
            isDrained = true;
            break;
        }
        dataLeft -= static_cast<uint32_t>(read);
        SDL_AudioStreamPut(converter, buffer.data(), static_cast<int>(read));
    }
}

bool ClipStream::Read(std::span<uint8_t> samples) {
    Feed(samples.size());
    // SDL returns -1 on an error, which counts as nothing got, so the whole buffer becomes
    // silence.
    const int got = std::max(0, SDL_AudioStreamGet(converter, samples.data(), static_cast<int>(samples.size())));
    std::memset(samples.data() + got, 0, samples.size() - static_cast<size_t>(got));
    // The last, partly filled buffer already returns false although it begins with sound. If the
    // end falls exactly on a full buffer, this returns true and the next call, all silence,
    // returns false.
    return !isDrained || SDL_AudioStreamAvailable(converter) > 0 || static_cast<size_t>(got) == samples.size();
}

}  // namespace Engine
