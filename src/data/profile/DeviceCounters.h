#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// Counts by number that stay on the device, as one text like "10001-0/10002-3/".
class DeviceCounters {
public:
    explicit DeviceCounters(std::string key) : key(std::move(key)) {}

    /// Reads them, or when none are stored starts those of `seeds` at 0.
    void Init(const std::vector<int>& seeds);
    void Save() const;

    int Get(int id) const { return counts.Contains(id) ? counts.At(id) : 0; }
    void Add(int id, int count) { Set(id, Get(id) + count); }
    void Set(int id, int count);
    void Clear();

private:
    std::string key;
    OrderedMap<int, int> counts;
};

}  // namespace Kestova
