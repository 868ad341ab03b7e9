#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Event.h"

namespace Engine {

/// Ints, floats and strings that outlast the run, in a file that only its owner can read. The writes of one frame
/// reach the disk together or not at all.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A folder that cannot be used, or that another process has open, is a `Failure`. A damaged file is set aside
    /// under another name. With an empty path the values last for the run only.
    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();

    /// The running `Runtime`'s.
    static SettingsStore& Current();

    const std::filesystem::path& Folder() const { return dataFolder; }
    /// Where the damaged file was set aside as the store opened; empty when it was sound.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy; }

    // A key that is missing or holds another type gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, std::string fallback = {}) const { return Get(key, fallback); }
    const Value* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return values.contains(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    void DeleteAll();

    /// For the frame loop. Game code has no need to save: that would only split its frame's writes.
    void Commit();
    /// Just before each commit: whoever keeps values elsewhere puts in what must outlast a kill, in the same commit.
    Event<> BeforeCommit;

private:
    class File;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    std::filesystem::path dataFolder;
    std::filesystem::path damagedCopy;
    std::unique_ptr<File> file;
    std::map<std::string, Value> values;
    std::set<std::string> changed;
};

}  // namespace Engine
