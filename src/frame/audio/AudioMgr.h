#pragma once

#include <map>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace MKBasic::Common {

/// A group of sounds with one volume.
enum class AudioType { back, effect };

/// `OnlyOne` restarts the clip on the source that it has; the others take a free one.
enum class PlayType { OnlyOne, NoLimit, OnShot };

/// Plays music and effects by asset path, on a growing pool of sources. A clip stays loaded while a source is bound to
/// it.
class AudioMgr final : public Component {
public:
    struct MAudioSource {
        bool IsPlay() const { return mAS && mAS->IsPlaying(); }

        std::string clipName;
        AudioType aType = AudioType::effect;
        Ref<AudioSource> mAS;
        /// When it was bound to `clipName`: `OnlyOne` takes the source bound first.
        uint64_t boundAt = 0;
    };

    static Ref<AudioMgr> Create(Ref<AssetRoot> assets);
    void Init(Ref<AssetRoot> newAssets) { assets = std::move(newAssets); }

    void Play(const std::string& name, bool loop, PlayType type, AudioType aType);
    void Stop(const std::string& name, float fadeOut);

    /// Binds a source to the name, without playing it.
    MAudioSource GetAS(const std::string& name, PlayType type, AudioType aType);
    std::vector<MAudioSource> GetAllAS(const std::string& name) const;
    Asset<AudioClip> GetAC(const std::string& name);

    float GetVoice(AudioType aType) const;
    void SetVoice(AudioType aType, float volume);

    void ClearNoUse();
    void DestroyAll();

private:
    MAudioSource& TakeIdleSource(const std::string& name);
    void DropIfUnbound(const std::string& name);

    std::map<AudioType, float> voiceDic;
    std::vector<MAudioSource> asList;
    std::map<std::string, Asset<AudioClip>> audioDic;
    Ref<AssetRoot> assets;
    uint64_t bindings = 0;
};

}  // namespace MKBasic::Common
