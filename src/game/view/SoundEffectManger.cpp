/*
 * Lends out effect nodes by template path and takes them back after a real-time delay.
 * CreateEffect takes a node, places it, schedules its return and switches it on last; ReturnEffect
 * reverses this. pendingReturns knows the nodes on show, and LoadObj those that Create has made,
 * so that ClearAllEffect can reach both idle and showing ones.
 */
#include "game/view/SoundEffectManger.h"

#include "engine/audio/AudioSource.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/GameMgr.h"

namespace {

std::string PathOf(std::string_view key) {
    return fmt::format("Assets/Games/Kestova/Prefabs/Effect/{}.prefab", key);
}

void DestroyEffect(const Ref<Node>& effect) {
    if (effect) effect->DestroyNow();
}

}  // namespace

SoundEffectManger::SoundEffectManger()
    : EffectPool([this](const std::string& path, const auto& receive) { receive(Create(path)); },
                 [](const std::string&, const Ref<Node>& effect) { DestroyEffect(effect); }) {}

// The root is inactive, so a new effect does not start before it has been placed.
void SoundEffectManger::OnCreate() {
    PoolManagerRoot = Node::Create("SoundEffectManger");
    PoolManagerRoot->SetActive(false);
}

Ref<Node> SoundEffectManger::Create(const std::string& path) {
    const Asset<Template> model = Kestova::GameMgr::Instance().Assets->TryLoad<Template>(path);
    if (!model) return nullptr;
    Ref<Node> effect = model->Instantiate(PoolManagerRoot);
    // Its own switch is off too, so leaving the inactive root for a live parent does not start it
    // yet.
    effect->SetActive(false);
    LoadObj.push_back(effect);
    return effect;
}

// Whoever showed an effect may have destroyed it after it was returned.
Ref<Node> SoundEffectManger::Take(const std::string& path) {
    Ref<Node> effect = EffectPool.Get(path);
    // A destroyed node tests as empty, so a new one takes its place. The result is still null if
    // the template is missing.
    return effect ? effect : Create(path);
}

Ref<Node> SoundEffectManger::CreateEffect(std::string_view key, Vector3 localPosition, Node* parent, float time,
                                          bool isMirror) {
    const std::string path = PathOf(key);
    Ref<Node> effect = Take(path);
    if (!effect) return nullptr;
    effect->SetParent(parent);
    // ReturnEffect leaves the scale alone, so a mirrored node goes back with x at -1. This comes
    // before the position and the mirroring, which are set on top of it.
    Util::SetTransformDefinLocal(*effect);
    effect->SetLocalPosition(localPosition);
    if (isMirror) effect->SetLocalScale({-1, 1, 1});
    // Path and node are captured by value, because the routine runs long after this call has
    // returned.
    pendingReturns[effect] =
        WaitForTheDelay::WaitRealTime(*this, time, [this, path, effect] { ReturnEffect(path, effect); });
    effect->SetActive(true);
    return effect;
}

Ref<Node> SoundEffectManger::CreateScreenEffect(std::string_view key, Vector3 worldPosition, Node* parent, float time,
                                                bool isMirror) {
    // The conversion needs a canvas node to work with, though CreateEffect itself accepts a null
    // parent.
    if (!parent) return nullptr;
    return CreateEffect(key, {Util::WordToCanvas(worldPosition, *parent), 0}, parent, time, isMirror);
}

void SoundEffectManger::LoadEffect(std::string_view key) {
    const std::string path = PathOf(key);
    // The node gets no entry in pendingReturns, so a ReturnEffect for it before it is shown does
    // nothing.
    if (const Ref<Node> effect = Take(path)) EffectPool.Add(path, effect);
}

void SoundEffectManger::ReturnEffect(const std::string& path, const Ref<Node>& effect) {
    if (!effect) return;
    // An effect that is not on show is in the pool already.
    auto pending = pendingReturns.extract(effect);
    if (!pending) return;
    // After an early return, the old timer would otherwise cut short the node's next show.
    pending.mapped().Stop();
    effect->SetActive(false);
    effect->SetParent(PoolManagerRoot);
    EffectPool.Add(path, effect);
}

void SoundEffectManger::ClearAllEffect() {
    // The timers end first, so that none of them returns a node that is destroyed below.
    StopRoutines();
    pendingReturns.clear();
    for (const Ref<Node>& effect : std::exchange(LoadObj, {})) DestroyEffect(effect);
    EffectPool.ClearAll();
}

void SoundEffectManger::PlayOneTime(Asset<AudioClip> clip, Vector3 position, float volume, float pitch) {
    if (!clip) return;
    const Ref<Node> node = Node::Create("One shot audio", &GetNode());
    node->SetPosition(position);
    const Ref<AudioSource> source = node->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    // The wait is tied to the source and not to this component, whose routines ClearAllEffect
    // stops.
    Util::WaitDestory(*source, node, clip->seconds);
}
