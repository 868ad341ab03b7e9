#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/Content.h"
#include "engine/core/Event.h"
#include "engine/core/Failure.h"

namespace Engine {

/// Any file, as it stands.
struct TextAsset {
    static std::shared_ptr<TextAsset> Read(const std::string& path) {
        return std::make_shared<TextAsset>(TextAsset{Content::ReadText(path)});
    }

    std::string text;
};

/// Loads assets by their full path and keeps them loaded until they are released or the root is cleared.
class AssetRoot : public Object {
public:
    /// Empty, and reported, when the asset is missing or malformed.
    template <class T>
    Asset<T> Load(const std::string& path) {
        Asset<T> asset;
        if (Guarded([&] { asset = Content::Load<T>(path); })) held[path] = asset;
        return asset;
    }

    /// For an asset that need not exist: a missing one is empty without a report.
    template <class T>
    Asset<T> TryLoad(const std::string& path) {
        return held.contains(path) || Content::Locate(path) ? Load<T>(path) : nullptr;
    }

    /// Calls back at the start of the next frame with what `TryLoad` gives, unless this root is gone by then.
    template <class T>
    void LoadAsync(std::string path, Callback<Asset<T>> done) {
        Defer({this, [this, path = std::move(path), done = std::move(done)] { done(TryLoad<T>(path)); }});
    }

    void Release(const std::string& path) { held.erase(path); }
    void Clear() { held.clear(); }

    /// For the frame loop.
    static void FinishPendingLoads();

private:
    static void Defer(Action load);

    std::unordered_map<std::string, std::shared_ptr<const void>> held;
};

}  // namespace Engine
