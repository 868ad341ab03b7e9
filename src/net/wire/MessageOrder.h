#pragma once

#include <map>
#include <optional>

#include "net/wire/MPInfo.h"

namespace MKBasic::Net {

/// Hands on the messages of one connection by their index, each once. While an index is missing, the later ones wait.
class MessageOrder {
public:
    explicit MessageOrder(uint32_t firstIndex = 0) : m_nIndexReceive(firstIndex) {}

    void Add(MPInfo message) {
        if (const uint32_t index = message.nIndex; index >= m_nIndexReceive) {
            mpInfoCache.try_emplace(index, std::move(message));
        }
    }

    std::optional<MPInfo> TakeNext() {
        auto next = mpInfoCache.extract(m_nIndexReceive);
        if (!next) return std::nullopt;
        ++m_nIndexReceive;
        return std::move(next.mapped());
    }

    size_t WaitingCount() const { return mpInfoCache.size(); }

private:
    uint32_t m_nIndexReceive;
    std::map<uint32_t, MPInfo> mpInfoCache;
};

}  // namespace MKBasic::Net
