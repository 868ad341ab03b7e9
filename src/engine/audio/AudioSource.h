#pragma once

#include <string>

#include "engine/assets/Content.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A sound's name and length. The samples are loaded by the speaker, when it first plays them.
struct AudioClip {
    static constexpr std::string_view Extension = ".wav";

    static std::shared_ptr<AudioClip> Read(const std::string& path);

    std::string path;
    float seconds = 0;
};

/// One playing of a sound, shared between its source and the speaker.
struct Voice {
    Asset<AudioClip> clip;
    float volumeScale = 1;
    float volume = 1;
    float pitch = 1;
    float secondsPlayed = 0;
    bool loops = false;
    bool isPaused = false;
    /// The speaker is to silence it. A sound that simply ran out is not cut.
    bool isCut = false;
};

/// Where a speaker hears of new voices.
Event<std::shared_ptr<const Voice>>& OnVoiceStart();

/// Plays sounds while its node is active. It keeps time by the frames, so it behaves the same without a sound device.
class AudioSource final : public Component {
public:
    void Fields(auto& field) {
        field("clip", clip);
        field("volume", volume);
        field("pitch", pitch);
        field("loop", loop);
        field("playOnEnable", playOnEnable);
    }

    /// Plays `clip` from its start.
    void Play();
    /// Plays a sound once, over whatever else is playing.
    void PlayOneShot(Asset<AudioClip> sound, float volumeScale = 1);
    void Stop();
    void SetPaused(bool paused);
    bool IsPlaying() const { return !voices.empty(); }

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    /// Switching it off lets the present pass play out.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnEndOfFrame() override;

    std::shared_ptr<Voice> Start(Asset<AudioClip> sound, float volumeScale, bool loops);

    std::vector<std::shared_ptr<Voice>> voices;
    std::weak_ptr<Voice> clipVoice;
};

}  // namespace Engine
