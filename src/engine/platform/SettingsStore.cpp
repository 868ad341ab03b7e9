#include "engine/platform/SettingsStore.h"

#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = 0600;

class DamagedStore : public Failure {
    using Failure::Failure;
};

/// A file that is open, and made if need be, for as long as this lives.
class Descriptor {
public:
    explicit Descriptor(const fs::path& path) : number(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly)) {
        if (number < 0) Fail("cannot open {}: {}", path.string(), std::strerror(errno));
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

const fs::path& MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) Fail("cannot use the data folder {}: {}", folder.string(), error.message());
    return folder;
}

void SetAside(const fs::path& path) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    Log::Warning(fmt::format("{} was damaged and has been set aside as {}", path.string(), aside));
}

}  // namespace

class SettingsStore::File {
public:
    using Values = std::map<std::string, Value>;

    explicit File(const fs::path& folder) : lock(MakeFolder(folder) / "lock"), path(folder / "settings.db") {
        if (flock(lock.number, LOCK_EX | LOCK_NB) != 0) {
            Fail("the data folder {} is in use by another copy of the game", folder.string());
        }
    }

    Values Load() {
        try {
            return OpenAndRead();
        } catch (const DamagedStore&) {
            // Closing would otherwise fold the log into the damaged file.
            sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            database.reset();
            SetAside(path);
            return OpenAndRead();
        }
    }

    /// False when nothing was written.
    bool Save(const std::set<std::string>& keys, const Values& values) {
        try {
            Execute("BEGIN");
            for (const std::string& key : keys) Write(key, values.contains(key) ? &values.at(key) : nullptr);
            Execute("COMMIT");
            isFailing = false;
        } catch (const Failure& failure) {
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            if (!std::exchange(isFailing, true)) Log::Error(failure.what());
        }
        return !isFailing;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Values OpenAndRead() {
        // SQLite would make the file readable by all, and gives its log the file's permissions.
        Descriptor{path};
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        database.reset(opened);
        Check(result);

        if (const Statement check = Prepare("PRAGMA quick_check"); !Step(check) || TextAt(check, 0) != "ok") {
            throw DamagedStore(path);
        }
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

        Values values;
        for (const Statement rows = Prepare("SELECT key, value FROM settings"); Step(rows);) {
            values[TextAt(rows, 0)] = ValueAt(rows, 1);
        }
        return values;
    }

    void Write(const std::string& key, const Value* value) {
        const Statement statement =
            Prepare(value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
        Bind(statement, 1, key);
        if (const int* whole = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *whole);
        if (const float* number = std::get_if<float>(value)) sqlite3_bind_double(statement.get(), 2, *number);
        if (const std::string* text = std::get_if<std::string>(value)) Bind(statement, 2, *text);
        Step(statement);
    }

    static void Bind(const Statement& statement, int slot, const std::string& text) {
        sqlite3_bind_text(statement.get(), slot, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    static std::string TextAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    static Value ValueAt(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
            default: return TextAt(row, column);
        }
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when there is a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }
    void Execute(const char* sql) { Step(Prepare(sql)); }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const std::string message = fmt::format("{}: {}", path.string(), sqlite3_errmsg(database.get()));
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedStore(message);
        throw Failure(message);
    }

    Descriptor lock;
    fs::path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close};
    bool isFailing = false;
};

SettingsStore::SettingsStore(const fs::path& folder) : dataFolder(folder) {
    if (folder.empty()) return;
    file = std::make_unique<File>(folder);
    values = file->Load();
}

SettingsStore::~SettingsStore() = default;

const SettingsStore::Value* SettingsStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SettingsStore::Set(const std::string& key, Value value) {
    if (const Value* present = Find(key); present && *present == value) return;
    values[key] = std::move(value);
    changed.insert(key);
}

void SettingsStore::Delete(const std::string& key) {
    changed.insert(key);
    values.erase(key);
}

void SettingsStore::DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

// What could not be written is tried again with the next frame's changes.
void SettingsStore::Commit() {
    if (!changed.empty() && (!file || file->Save(changed, values))) changed.clear();
}

}  // namespace Engine
