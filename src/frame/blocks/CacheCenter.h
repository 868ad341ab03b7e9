#pragma once

#include <map>

#include "frame/blocks/CacheBase.h"

namespace MKBasic::Common {

/// Loads a queue of stages in order, at most one a frame, and keeps them by key. A stage that fails is logged and kept.
class CacheCenter {
public:
    using Entry = std::shared_ptr<CacheBase>;

    void AddReadyCache(Entry entry) { _readCache.push_back(std::move(entry)); }
    /// Refused while `HaveData`.
    void StartDown();
    void OnUpdate();
    /// None until the stage has loaded.
    Entry Get(const std::string& key) const;
    /// Unloads everything, gives up what is still to load, and then calls back.
    void Clear(const Action& over = {});

    /// From `StartDown` to `Clear`.
    bool HaveData() const { return haveData; }

    Event<CacheBase&> OnCacheDownOver;
    Event<> OnDownOver;

private:
    void GoNext();

    std::map<std::string, Entry> _cacheDic;
    std::vector<Entry> _readCache;
    size_t readIndex = 0;
    Entry curcache;
    bool haveData = false;
};

}  // namespace MKBasic::Common
