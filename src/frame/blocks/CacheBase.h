#pragma once

#include <any>

#include "engine/Engine.h"

namespace MKBasic::Common {

/// One stage of a `CacheCenter`'s loading.
class CacheBase : public Object {
public:
    explicit CacheBase(std::string key) : Key(std::move(key)) {}

    /// Asked once a frame while it loads.
    virtual bool IsDone() { return true; }
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    /// In frames.
    virtual int UnloadWait() const { return 0; }

    /// None unless it has loaded an asset of that type.
    template <class T>
    Asset<T> AssetAs() const {
        const auto* loaded = std::any_cast<Asset<T>>(&asset);
        return loaded ? *loaded : nullptr;
    }

    std::string Key;
    /// Empty when all is well.
    std::string Error;

protected:
    std::any asset;
};

/// Holds the queue up for some frames.
class CacheWait final : public CacheBase {
public:
    CacheWait(std::string key, int frame) : CacheBase(std::move(key)), frame(frame) {}

    bool IsDone() override { return ++curframe >= frame; }
    int UnloadWait() const override { return frame; }

private:
    int frame;
    int curframe = 0;
};

}  // namespace MKBasic::Common
