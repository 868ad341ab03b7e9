#include "frame/blocks/CacheCenter.h"

#include "frame/log/XDebug.h"

namespace MKBasic::Common {

void CacheCenter::StartDown() {
    if (std::exchange(haveData, true)) return XDebug::LogError("CacheCenter Have Data", LogChannel::Framework);
    GoNext();
}

void CacheCenter::OnUpdate() {
    const Entry entry = curcache;
    if (!entry || !entry->IsDone()) return;
    if (Get(entry->Key)) XDebug::LogErrorFormat(LogChannel::Framework, "CacheCenter Have Data:{}", entry->Key);
    if (!entry->Error.empty()) XDebug::LogErrorFormat(LogChannel::Framework, "{}:{}", entry->Error, entry->Key);
    _cacheDic[entry->Key] = entry;
    OnCacheDownOver(*entry);
    // A listener may have cleared the queue.
    if (curcache == entry) GoNext();
}

CacheCenter::Entry CacheCenter::Get(const std::string& key) const {
    const auto found = _cacheDic.find(key);
    return found == _cacheDic.end() ? nullptr : found->second;
}

void CacheCenter::Clear(const Action& over) {
    for (const Entry& entry : std::exchange(_readCache, {})) {
        if (entry->Error.empty()) entry->OnUnload();
    }
    _cacheDic.clear();
    curcache = nullptr;
    readIndex = 0;
    haveData = false;
    over();
}

void CacheCenter::GoNext() {
    curcache = readIndex < _readCache.size() ? _readCache[readIndex++] : nullptr;
    curcache ? curcache->OnLoad() : OnDownOver();
}

}  // namespace MKBasic::Common
