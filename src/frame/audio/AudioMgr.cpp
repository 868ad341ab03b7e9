#include "frame/audio/AudioMgr.h"

#include "frame/log/XDebug.h"

namespace MKBasic::Common {

Ref<AudioMgr> AudioMgr::Create(Ref<AssetRoot> assets) {
    Ref<AudioMgr> manager = Node::Create("AudioMgr")->AddComponent<AudioMgr>();
    manager->Init(std::move(assets));
    return manager;
}

void AudioMgr::Play(const std::string& name, bool loop, PlayType type, AudioType aType) {
    const Asset<AudioClip> clip = GetAC(name);
    if (!clip) {
        XDebug::LogError("no audio:" + name, LogChannel::Errors);
        return;
    }
    const Ref<AudioSource> source = GetAS(name, type, aType).mAS;
    // A fade that is still running would silence and stop the new sound.
    Tweens::Kill(source);
    source->clip = clip;
    source->loop = loop;
    if (type == PlayType::OnShot) {
        source->PlayOneShot(clip);
    } else {
        source->Play();
    }
}

void AudioMgr::Stop(const std::string& name, float fadeOut) {
    for (const MAudioSource& source : GetAllAS(name)) {
        if (source.IsPlay()) Tweens::Volume(source.mAS, 0, fadeOut).OnComplete({source.mAS.Get(), &AudioSource::Stop});
    }
}

AudioMgr::MAudioSource AudioMgr::GetAS(const std::string& name, PlayType type, AudioType aType) {
    auto bound = asList.end();
    for (auto source = asList.begin(); source != asList.end(); ++source) {
        if (source->clipName == name && (bound == asList.end() || source->boundAt < bound->boundAt)) bound = source;
    }
    const bool reuses = type == PlayType::OnlyOne && bound != asList.end();
    MAudioSource& source = reuses ? *bound : TakeIdleSource(name);
    if (!reuses) source.aType = aType;
    source.mAS->volume = GetVoice(source.aType);
    return source;
}

AudioMgr::MAudioSource& AudioMgr::TakeIdleSource(const std::string& name) {
    const auto idle = std::ranges::find_if_not(asList, &MAudioSource::IsPlay);
    if (idle == asList.end()) {
        return asList.emplace_back(
            MAudioSource{.clipName = name, .mAS = GetNode().AddComponent<AudioSource>(), .boundAt = ++bindings});
    }
    idle->mAS->clip = nullptr;
    idle->boundAt = ++bindings;
    DropIfUnbound(std::exchange(idle->clipName, name));
    return *idle;
}

void AudioMgr::DropIfUnbound(const std::string& name) {
    if (GetAllAS(name).empty() && audioDic.erase(name) > 0 && assets) assets->Release(name);
}

std::vector<AudioMgr::MAudioSource> AudioMgr::GetAllAS(const std::string& name) const {
    std::vector<MAudioSource> bound = asList;
    std::erase_if(bound, [&](const MAudioSource& source) { return source.clipName != name; });
    return bound;
}

Asset<AudioClip> AudioMgr::GetAC(const std::string& name) {
    if (audioDic.contains(name)) return audioDic.at(name);
    Asset<AudioClip> clip = assets->TryLoad<AudioClip>(name);
    if (clip) audioDic[name] = clip;
    return clip;
}

float AudioMgr::GetVoice(AudioType aType) const {
    return voiceDic.contains(aType) ? voiceDic.at(aType) : 1;
}

void AudioMgr::SetVoice(AudioType aType, float volume) {
    voiceDic[aType] = volume;
    for (const MAudioSource& source : asList) {
        if (source.aType == aType && source.IsPlay()) source.mAS->volume = volume;
    }
}

void AudioMgr::ClearNoUse() {
    const std::vector<MAudioSource> all = asList;
    std::erase_if(asList, std::not_fn(&MAudioSource::IsPlay));
    for (const MAudioSource& source : all) {
        if (source.IsPlay()) continue;
        source.mAS->DestroyComponent();
        DropIfUnbound(source.clipName);
    }
}

void AudioMgr::DestroyAll() {
    for (const MAudioSource& source : asList) source.mAS->Stop();
    ClearNoUse();
    while (!audioDic.empty()) DropIfUnbound(std::string(audioDic.begin()->first));
    voiceDic.clear();
    GetNode().Destroy();
}

}  // namespace MKBasic::Common
