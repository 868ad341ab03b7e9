/*
 * Keeps the voices of one source and times them by frames, without asking whether anything is
 * audible. `Start` creates a voice and announces it, and `OnEndOfFrame` ages it and drops it once
 * it has run out. Listeners hold the same `Voice`, so volume, pause and cut reach them through its
 * fields; that is why `isCut` is set on a voice before it is let go.
 */
#include "engine/audio/AudioSource.h"

#include <fstream>

#include "engine/audio/WavHead.h"
#include "engine/core/Failure.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Read(const std::string& path) {
    // Starts as zeros, so a file that is missing or too short fails the "data" test below.
    WavHead head{};
    std::ifstream(Content::Locate(path).value_or(""), std::ios::binary)
        .read(reinterpret_cast<char*>(&head), sizeof head);
    if (std::string_view(head.data, 4) != "data" || head.bytesPerSecond == 0) {
        throw ContentError(fmt::format("{}: no such sound, or not a plain WAV file", path));
    }
    // For example, 88200 bytes at 44100 bytes a second last 2 seconds.
    return std::make_shared<AudioClip>(
        AudioClip{path, static_cast<float>(head.dataBytes) / static_cast<float>(head.bytesPerSecond)});
}

Event<std::shared_ptr<const Voice>>& OnVoiceStart() {
    return PerRun<Event<std::shared_ptr<const Voice>>>();
}

void AudioSource::Play() {
    // Cuts the previous playing of `clip` only; one-shots go on.
    if (const std::shared_ptr<Voice> playing = clipVoice.lock()) {
        playing->isCut = true;
        std::erase(voices, playing);
    }
    clipVoice = Start(clip, 1, loop);
}

void AudioSource::PlayOneShot(Asset<AudioClip> sound, float volumeScale) {
    Start(std::move(sound), volumeScale, false);
}

std::shared_ptr<Voice> AudioSource::Start(Asset<AudioClip> sound, float volumeScale, bool loops) {
    if (!sound || !IsActiveAndEnabled()) return nullptr;
    auto voice =
        std::make_shared<Voice>(Voice{std::move(sound), volumeScale, mute ? 0 : volume * volumeScale, pitch, 0, loops});
    voices.push_back(voice);
    OnVoiceStart()(voice);
    return voice;
}

void AudioSource::Stop() {
    for (const std::shared_ptr<Voice>& voice : std::exchange(voices, {})) voice->isCut = true;
}

void AudioSource::SetPaused(bool paused) {
    for (const std::shared_ptr<Voice>& voice : voices) voice->isPaused = paused;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnEndOfFrame() {
    std::erase_if(voices, [this](const std::shared_ptr<Voice>& voice) {
        voice->volume = mute ? 0 : volume * voice->volumeScale;
        if (!voice->isPaused) voice->secondsPlayed += Time::RealDelta() * voice->pitch;
        if (voice->secondsPlayed < voice->clip->seconds) return false;
        // Subtracting keeps the overshoot: a 2 second clip at 2.1 resumes at 0.1, where a reset to
        // zero would lose time each pass.
        if (voice->loops && loop) {
            voice->secondsPlayed -= voice->clip->seconds;
            return false;
        }
        // A voice begun as a loop gets here when `loop` was switched off. Its listener was told to
        // repeat it, so it must be cut, while others end by themselves.
        voice->isCut = voice->loops;
        return true;
    });
}

}  // namespace Engine
