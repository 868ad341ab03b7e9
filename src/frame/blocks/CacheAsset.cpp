#include "frame/blocks/CacheAsset.h"

#include "engine/anim/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"

namespace MKBasic::Common {

std::any AnyAsset(AssetRoot& root, const std::string& path) {
    if (path.ends_with(Template::Extension)) return AssetOfType<Template>(root, path);
    if (path.ends_with(Sprite::Extension)) return AssetOfType<Sprite>(root, path);
    if (path.ends_with(SpriteAtlas::Extension)) return AssetOfType<SpriteAtlas>(root, path);
    if (path.ends_with(AudioClip::Extension)) return AssetOfType<AudioClip>(root, path);
    if (path.ends_with(Clip::Extension)) return AssetOfType<Clip>(root, path);
    if (path.ends_with(AnimatorStates::Extension)) return AssetOfType<AnimatorStates>(root, path);
    return {};
}

void CacheAsset::OnLoad() {
    asset = Type(*assets, Path);
    if (!asset.has_value()) Error = "no asset";
}

void CacheAsset::OnUnload() {
    if (asset.has_value() && assets) assets->Release(Path);
    asset.reset();
}

void CacheAssetAsync::OnLoad() {
    state = State::Loading;
    startFrame = Time::FrameCount();
}

// Loading here, and not in the root's queue, leaves nothing loaded for a stage that is cleared while it waits.
bool CacheAssetAsync::IsDone() {
    if (state == State::Loading && Time::FrameCount() > startFrame) {
        state = State::Done;
        CacheAsset::OnLoad();
    }
    return state == State::Done;
}

}  // namespace MKBasic::Common
