#pragma once

#include "engine/Engine.h"
#include "frame/patterns/ObjectPool.h"

namespace Engine {
struct AudioClip;
}

/// Shows effects by name and keeps the finished ones for the next time. Display times are real seconds, so an effect
/// ends even while the court is frozen. An effect without a template shows nothing and is empty.
class SoundEffectManger final : public Component {
public:
    SoundEffectManger();

    /// Without a parent the effect stands in the court.
    Ref<Node> CreateEffect(std::string_view key, Vector3 localPosition, Node* parent, float time,
                           bool isMirror = false);
    Ref<Node> CreateUIEffect(std::string_view key, Vector3 screenPosition, Node* parent, float time,
                             bool isMirror = false) {
        return CreateEffect(key, screenPosition, parent, time, isMirror);
    }
    /// On the canvas, over a point of the court.
    Ref<Node> CreateScreenEffect(std::string_view key, Vector3 worldPosition, Node* parent, float time,
                                 bool isMirror = false);

    /// Makes one ahead of its first use.
    void LoadEffect(std::string_view key);
    /// Ends an effect now. `path` is its template's.
    void ReturnEffect(const std::string& path, const Ref<Node>& effect);
    void ClearAllEffect();

    /// Sound is not placed in space, so there are no distances to give.
    void PlayOneTime(Asset<AudioClip> clip, Vector3 position, float volume, float pitch);

private:
    void OnCreate() override;

    Ref<Node> Create(const std::string& path);
    Ref<Node> Take(const std::string& path);

    MKBasic::Common::PoolManager<std::string, Ref<Node>> EffectPool;
    /// Idle effects wait under it.
    Ref<Node> PoolManagerRoot;
    std::vector<Ref<Node>> LoadObj;
    std::map<const Node*, RoutineHandle> pendingReturns;
};
