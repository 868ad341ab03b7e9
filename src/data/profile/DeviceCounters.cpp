/*
 * Keeps counts by id in memory and writes the whole map back to one settings text after each
 * change, so the two agree once a call returns.
 */
#include "data/profile/DeviceCounters.h"

#include "engine/platform/SettingsStore.h"

namespace Kestova {

void DeviceCounters::Init(const std::vector<int>& seeds) {
    const SettingsStore& store = SettingsStore::Current();
    counts.Clear();
    if (!store.Has(key)) {
        for (const int id : seeds) counts[id] = 0;
    }
    // Stored counts replace the seeds, which serve only while the key is absent. In "-5--3" the
    // dash is found at index 2, which gives id -5 and count -3. An unreadable count becomes 0.
    for (const std::string& piece : Split(store.GetString(key), '/')) {
        // From the second character, and only the first dash: either number may be negative.
        const size_t dash = piece.find('-', 1);
        if (dash == std::string::npos) continue;
        const std::optional<int> id = TryParse<int>(piece.substr(0, dash));
        if (id) counts[*id] = TryParse<int>(piece.substr(dash + 1)).value_or(0);
    }
    Save();
}

void DeviceCounters::Save() const {
    std::string text;
    for (const auto& [id, count] : counts) text += fmt::format("{}-{}/", id, count);
    SettingsStore::Current().SetString(key, text);
}

void DeviceCounters::Set(int id, int count) {
    counts[id] = count;
    Save();
}

void DeviceCounters::Clear() {
    counts.Clear();
    Save();
}

}  // namespace Kestova
