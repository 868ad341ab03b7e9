/*
 * Keeps the settings in a map and carries changes to an SQLite table. Opening reads the whole
 * table, after which lookups use the map alone; setters change the map and note the key. `Commit`
 * writes the noted keys in one transaction and forgets them only when that has worked.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Database.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Takes the first free number: settings.db becomes settings.db.damaged-1, or -2 if that exists.
fs::path SetAside(const fs::path& path) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    // SQLite finds these companions by the database's name, so left behind they would be taken for
    // the new file's.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    Log::Warning(fmt::format("{} was damaged and has been set aside as {}", path.string(), aside));
    return aside;
}

// SQLite hands back 64-bit integers and doubles, which are narrowed to the types that the store
// writes.
SettingsStore::Value ToSetting(const Database::Row& row, size_t column) {
    if (std::holds_alternative<int64_t>(row.columns[column])) return static_cast<int>(row.Int(column));
    if (const double* number = std::get_if<double>(&row.columns[column])) return static_cast<float>(*number);
    return row.Text(column);
}

}  // namespace

class SettingsStore::File {
public:
    using Values = std::map<std::string, Value>;

    explicit File(const fs::path& folder) : lock(folder, "game"), path(folder / "settings.db") {}

    /// Says where a damaged file has been set aside.
    Values Load(fs::path& damagedCopy) {
        try {
            return OpenAndRead();
        } catch (const Database::Damaged&) {
            // The database is closed before its file is renamed. Damage met on the second try is
            // not caught here and ends the store's construction.
            database.reset();
            damagedCopy = SetAside(path);
            return OpenAndRead();
        }
    }

    /// False when nothing was written.
    bool Save(const std::set<std::string>& keys, const Values& values) {
        try {
            database->Transact([&] {
                // A noted key that is no longer in the map was deleted, and the null pointer tells
                // `Write` so.
                for (const std::string& key : keys) Write(key, values.contains(key) ? &values.at(key) : nullptr);
            });
            isFailing = false;
        } catch (const Failure& failure) {
            // Only the first failure in a row is logged, as a failing save is tried again each
            // frame. A success arms the message again.
            if (!std::exchange(isFailing, true)) Log::Error(failure.what());
        }
        return !isFailing;
    }

private:
    Values OpenAndRead() {
        database.emplace(path);
        // The value column has no type, so SQLite keeps integers, reals and text as they were
        // bound and `ToSetting` can tell them apart.
        database->Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Values values;
        for (const Database::Row& row : database->Run("SELECT key, value FROM settings")) {
            values[row.Text(0)] = ToSetting(row, 1);
        }
        return values;
    }

    void Write(const std::string& key, const Value* value) {
        if (!value) {
            database->Run("DELETE FROM settings WHERE key = ?", key);
            return;
        }
        std::visit([&](const auto& held) { database->Run("REPLACE INTO settings VALUES (?, ?)", key, held); }, *value);
    }

    // Declared first, so it is taken before the database opens and released after it has closed.
    FolderLock lock;
    fs::path path;
    std::optional<Database> database;
    bool isFailing = false;
};

SettingsStore::SettingsStore(const fs::path& folder) : dataFolder(folder) {
    if (folder.empty()) return;
    file = std::make_unique<File>(folder);
    values = file->Load(damagedCopy);
}

// Defined here because `File` is incomplete in the header.
SettingsStore::~SettingsStore() = default;

const SettingsStore::Value* SettingsStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SettingsStore::Set(const std::string& key, Value value) {
    // Setting the same value every frame causes no write. The type counts as well: a float 1
    // replaces an int 1.
    if (const Value* present = Find(key); present && *present == value) return;
    values[key] = std::move(value);
    changed.insert(key);
}

void SettingsStore::Delete(const std::string& key) {
    changed.insert(key);
    values.erase(key);
}

void SettingsStore::DeleteAll() {
    // The keys are noted before the map is cleared, since the rows are deleted by key.
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

// What could not be written is tried again with the next frame's changes.
void SettingsStore::Commit() {
    BeforeCommit();
    // With no file there is nothing to write, and the notes are just dropped.
    if (!changed.empty() && (!file || file->Save(changed, values))) changed.clear();
}

}  // namespace Engine
