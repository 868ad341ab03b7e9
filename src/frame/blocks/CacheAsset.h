#pragma once

#include "frame/blocks/CacheBase.h"

namespace MKBasic::Common {

/// Loads a path as one type of asset. The result holds an `Asset` of that type, or nothing.
using AssetType = std::any (*)(AssetRoot& root, const std::string& path);

template <class T>
std::any AssetOfType(AssetRoot& root, const std::string& path) {
    const Asset<T> asset = root.TryLoad<T>(path);
    return asset ? std::any(asset) : std::any();
}

/// Goes by the path's extension.
std::any AnyAsset(AssetRoot& root, const std::string& path);

/// A stage that loads one asset at once.
class CacheAsset : public CacheBase {
public:
    CacheAsset(std::string key, std::string path, Ref<AssetRoot> root)
        : CacheAsset(std::move(key), std::move(path), AnyAsset, std::move(root)) {}
    CacheAsset(std::string key, std::string path, AssetType type, Ref<AssetRoot> root)
        : CacheBase(std::move(key)), Path(std::move(path)), Type(type), assets(std::move(root)) {}

    void OnLoad() override;
    void OnUnload() override;

    std::string Path;
    AssetType Type;

private:
    Ref<AssetRoot> assets;
};

/// A stage that loads one asset on a later frame than the one that starts it.
class CacheAssetAsync final : public CacheAsset {
public:
    using CacheAsset::CacheAsset;

    void OnLoad() override;
    bool IsDone() override;

private:
    enum class State { Waiting, Loading, Done };

    State state = State::Waiting;
    int64_t startFrame = 0;
};

}  // namespace MKBasic::Common
