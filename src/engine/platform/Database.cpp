#include "engine/platform/Database.h"

#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = 0600;
constexpr int BusyMilliseconds = 2000;

// The caller owns the descriptor and must close it.
int OpenOwnerOnly(const fs::path& path) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    // `create_directories` returns true only if it made the folder, so one that was already there
    // keeps its permissions. An error from either call ends up in `error`.
    if (!folder.empty() && fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) Fail("cannot use the data folder {}: {}", folder.string(), error.message());

    // The mode counts only when the file is made here. `O_CLOEXEC` matters to `FolderLock`: a
    // program started from this process would otherwise inherit the descriptor and could hold the
    // lock after this process ends.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly);
    if (descriptor < 0) Fail("cannot open {}: {}", path.string(), std::strerror(errno));
    return descriptor;
}

// Nothing is converted: a column that holds the double 3.0 reads as 0 through `Int`.
template <class Kind>
Kind OrEmpty(const Database::Value& value) {
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : Kind();
}

// Slots count from 1. `SQLITE_STATIC` means that SQLite keeps a pointer and no copy, so the value
// must stay in place until the statement is finalized; `Run` holds its values until `RunWith` has
// returned.
int Bind(sqlite3_stmt* statement, int slot, const Database::Value& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, slot, *whole);
    if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, slot, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text(statement, slot, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    if (const auto* blob = std::get_if<Database::Blob>(&value)) {
        // An empty vector has no address, which SQLite would take for NULL.
        if (blob->empty()) return sqlite3_bind_zeroblob(statement, slot, 0);
        return sqlite3_bind_blob(statement, slot, blob->data(), static_cast<int>(blob->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, slot);
}

Database::Value ValueAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(row, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(row, column);

    // Text is fetched as bytes too, and its length comes from SQLite, so zeros inside it survive.
    // An empty blob comes as a null pointer with length 0, which makes an empty range.
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(row, column));
    const uint8_t* last = first + sqlite3_column_bytes(row, column);
    if (type == SQLITE_TEXT) return std::string(first, last);
    return Database::Blob(first, last);
}

}  // namespace

int64_t Database::Row::Int(size_t column) const {
    return OrEmpty<int64_t>(columns.at(column));
}

std::string Database::Row::Text(size_t column) const {
    return OrEmpty<std::string>(columns.at(column));
}

Database::Blob Database::Row::Bytes(size_t column) const {
    return OrEmpty<Blob>(columns.at(column));
}

Database::Database(const fs::path& path) : path(path), connection(nullptr, sqlite3_close) {
    // SQLite would make the file readable by all, and gives its log the file's permissions. A file that exists is left
    // alone: closing a descriptor of it would drop the locks that other connections of this process hold.
    if (!path.empty() && !fs::exists(path)) close(OpenOwnerOnly(path));
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails. It is stored before the check, so
    // that `Check` can read its message and it still gets closed.
    connection.reset(opened);
    Check(result);
    // A statement that meets another connection's lock retries for this long before it fails as
    // busy.
    sqlite3_busy_timeout(opened, BusyMilliseconds);

    // Opening does not yet read the file, so this is where a damaged one shows. It comes before
    // the change to WAL, which may write to the file.
    const std::optional<Row> verdict = FirstRow("PRAGMA quick_check");
    if (!verdict || verdict->Text(0) != "ok") GiveUp(fmt::format("{} is damaged", path.string()));
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

int64_t Database::LastRowId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

int Database::ChangedRows() const {
    return sqlite3_changes(connection.get());
}

std::vector<Database::Row> Database::RunWith(const char* sql, std::span<const Value> parameters) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in `sql` is run, since the pointer to the rest is not asked for.
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    // From here on the statement is finalized even if binding or stepping throws. One left open
    // would make `sqlite3_close` refuse to close the connection.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    int slot = 0;
    for (const Value& parameter : parameters) Check(Bind(prepared, ++slot, parameter));

    std::vector<Row> rows;
    // Statements that give no rows also take effect through this step; they return `SQLITE_DONE`
    // at once and the list stays empty.
    while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ValueAt(prepared, column));
        }
    }
    return rows;
}

// The result is ignored on purpose: `Transact` is already passing on the first error, and SQLite
// may have ended the transaction itself, in which case this fails harmlessly.
void Database::RollBack() {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = fmt::format("{}: {}", path.string(), sqlite3_errmsg(connection.get()));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) GiveUp(message);
    throw Failure(message);
}

// The setting must come before the throw: an exception that leaves the constructor closes the
// connection on its way out.
void Database::GiveUp(const std::string& message) const {
    // Closing would otherwise fold the log into the damaged file.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw Damaged(message);
}

// `LOCK_NB` makes a held lock fail at once instead of waiting. The destructor does not run when
// the constructor throws, so the descriptor is closed by hand before `Fail`.
FolderLock::FolderLock(const fs::path& folder, std::string_view program) : descriptor(OpenOwnerOnly(folder / "lock")) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    close(descriptor);
    Fail("the data folder {} is in use by another copy of the {}", folder.string(), program);
}

// Closing the descriptor lets the lock go. The file "lock" stays behind, which does no harm, as
// the lock and not the file's existence keeps others out.
FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Engine
