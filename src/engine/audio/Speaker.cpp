#include "engine/audio/Speaker.h"

#include <array>
#include <atomic>
#include <map>

#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipStream.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
/// The game's sounds are all made in one channel. Mixed in one, the short ones that are kept take half the memory
/// that stereo would, and the system plays the mix alike on every speaker.
constexpr int Mono = 1;
constexpr int BufferFrames = 512;
constexpr int Channels = 24;
/// Long enough that a sound which is cut does not click.
constexpr int CutMilliseconds = 25;
/// Sounds longer than this, the music, are read from their files as they play instead of being decoded whole.
constexpr float LongestDecodedSeconds = 8;
/// Unpitched sounds longer than this are read from their files as they play as well, which gives the same samples as
/// decoding them: kept decoded, they held megabytes between plays. A pitched sound stays decoded, since the stream
/// would resample it otherwise.
constexpr float LongestKeptSeconds = 1;
constexpr size_t SilenceBytes = 4096;

/// Samples as the device wants them. A sound is pitched by pretending that it was recorded at another rate.
std::vector<Uint8> Decode(const std::string& path, float pitch) {
    SDL_AudioSpec format{};
    Uint8* loaded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(Content::Locate(path).value_or(path).c_str(), &format, &loaded, &length)) {
        throw ContentError(fmt::format("{}: {}", path, SDL_GetError()));
    }
    std::vector<Uint8> samples(loaded, loaded + length);
    SDL_FreeWAV(loaded);

    SDL_AudioCVT conversion{};
    const int rate = static_cast<int>(static_cast<float>(format.freq) * Clamp(pitch, 0.25f, 4));
    SDL_BuildAudioCVT(&conversion, format.format, format.channels, rate, AUDIO_S16SYS, Mono, SampleRate);
    samples.resize(samples.size() * std::max(conversion.len_mult, 1));
    conversion.buf = samples.data();
    conversion.len = static_cast<int>(length);
    SDL_ConvertAudio(&conversion);
    return {samples.begin(), samples.begin() + conversion.len_cvt};
}

}  // namespace

class Speaker::Mixer : public Object {
public:
    Mixer() {
        Mix_AllocateChannels(Channels);
        OnVoiceStart().Add(this, &Mixer::Start);
    }

    ~Mixer() override {
        Mix_HaltChannel(-1);
        for (int channel = 0; channel < Channels; ++channel) EndStream(channel);
        Mix_CloseAudio();
    }

    void Update() {
        for (int channel = 0; channel < Channels; ++channel) {
            if (streams[channel] && !Mix_Playing(channel)) EndStream(channel);
            std::shared_ptr<const Voice>& voice = voices[channel];
            if (!voice) continue;
            if (streams[channel] && streams[channel]->hasEnded) Mix_HaltChannel(channel);
            // A channel that is silent already is not faded, and would play on, unheard, for good.
            if (voice->isCut && Mix_FadeOutChannel(channel, CutMilliseconds) == 0) Mix_HaltChannel(channel);
            if (voice->isCut || !Mix_Playing(channel)) {
                voice.reset();
                continue;
            }
            Mix_Volume(channel, Level(*voice));
            if (voice->isPaused != (Mix_Paused(channel) != 0))
                voice->isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

private:
    struct Sound {
        std::vector<Uint8> samples;
        Mix_Chunk chunk{};
    };

    /// A long sound on a channel, written over a chunk of silence by an effect, so that volume, pauses and fades
    /// work on it as on any other. The effect runs on the sound thread.
    struct Stream {
        Stream(const std::string& file, const Voice& voice) : clip(file, voice.pitch, voice.loops, SampleRate, Mono) {}

        ClipStream clip;
        std::atomic<bool> hasEnded = false;

        static void Fill(int /*channel*/, void* samples, int bytes, void* self) {
            auto& stream = *static_cast<Stream*>(self);
            if (!stream.clip.Read({static_cast<uint8_t*>(samples), static_cast<size_t>(bytes)})) stream.hasEnded = true;
        }
    };

    static bool IsStreamed(const Voice& voice) {
        const float seconds = voice.clip->seconds;
        return seconds > LongestDecodedSeconds || (voice.pitch == 1 && seconds > LongestKeptSeconds);
    }

    static int Level(const Voice& voice) { return static_cast<int>(Clamp01(voice.volume) * MIX_MAX_VOLUME); }

    void StartStream(int channel, const Voice& voice) {
        auto stream = std::make_unique<Stream>(Content::Locate(voice.clip->path).value_or(voice.clip->path), voice);
        Mix_RegisterEffect(channel, &Stream::Fill, nullptr, stream.get());
        Mix_PlayChannel(channel, &silence, -1);
        streams[channel] = std::move(stream);
    }

    void EndStream(int channel) {
        if (!streams[channel]) return;
        Mix_UnregisterAllEffects(channel);
        streams[channel].reset();
    }

    void Start(const std::shared_ptr<const Voice>& voice) {
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        EndStream(channel);
        Mix_Volume(channel, Level(*voice));
        voices[channel] = voice;
        if (IsStreamed(*voice)) return StartStream(channel, *voice);

        Sound& sound = sounds[{voice->clip->path, voice->pitch}];
        if (sound.samples.empty()) {
            sound.samples = Decode(voice->clip->path, voice->pitch);
            sound.chunk = {0, sound.samples.data(), static_cast<Uint32>(sound.samples.size()), MIX_MAX_VOLUME};
        }
        Mix_PlayChannel(channel, &sound.chunk, voice->loops ? -1 : 0);
    }

    std::map<std::pair<std::string, float>, Sound> sounds;
    std::array<std::shared_ptr<const Voice>, Channels> voices;
    std::array<std::unique_ptr<Stream>, Channels> streams;
    std::vector<Uint8> silentSamples = std::vector<Uint8>(SilenceBytes);
    Mix_Chunk silence{0, silentSamples.data(), static_cast<Uint32>(silentSamples.size()), MIX_MAX_VOLUME};
};

Speaker::Speaker() {
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Mono, BufferFrames, nullptr, 0) == 0) {
        mixer = std::make_unique<Mixer>();
    } else {
        Log::Warning(fmt::format("playing without sound: {}", Mix_GetError()));
    }
}

Speaker::~Speaker() = default;

void Speaker::Update() {
    if (mixer) mixer->Update();
}

std::optional<int> Speaker::ChannelsTaken() const {
    if (!mixer) return std::nullopt;
    return Mix_Playing(-1);
}

}  // namespace Engine
