#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

// SDL's own tag for SDL_AudioStream, whose reserved name is not ours to change: so this header leaves SDL out.
struct _SDL_AudioStream;  // NOLINT(bugprone-reserved-identifier)

namespace Engine {

/// A long sound read from its file a little at a time and converted to the device's samples, so that only a few
/// kilobytes of it are ever held. Music is heard this way; short sounds are decoded whole and kept.
class ClipStream {
public:
    /// 16-bit samples at `deviceRate`, in `deviceChannels`. A pitch plays the file as if it had been recorded at
    /// another rate.
    ClipStream(const std::string& file, float pitch, bool loops, int deviceRate, int deviceChannels);
    ClipStream(const ClipStream&) = delete;
    ~ClipStream();

    /// Fills `samples` with the next bytes, and with silence past the end. False once nothing is left.
    bool Read(std::span<uint8_t> samples);

private:
    /// Feeds the converter until it holds `bytes`, or the file has ended.
    void Feed(size_t bytes);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> source{nullptr, std::fclose};
    _SDL_AudioStream* converter = nullptr;
    bool loops = false;
    bool isDrained = false;
    long dataStart = 0;
    uint32_t dataBytes = 0;
    uint32_t dataLeft = 0;
};

}  // namespace Engine
