#pragma once

#include <string>

#include "engine/assets/Content.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A sound's name and length. The samples are loaded by the speaker, when it first plays them.
struct AudioClip {
    static constexpr std::string_view Extension = ".wav";

    static std::shared_ptr<AudioClip> Read(const std::string& path);

    std::string path;
    float seconds = 0;
};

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
    bool IsPlaying() const;

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    /// Switching it off lets the present pass play out.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
};

}  // namespace Engine
