#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Failure.h"

struct sqlite3;

namespace Engine {

/// An owner-only SQLite file in WAL mode, for one thread at a time. Values only ever enter a statement as its `?`
/// parameters. Whatever goes wrong is a `Failure` that names the file.
class Database {
public:
    using Blob = std::vector<uint8_t>;
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string, Blob>;

    struct Row {
        /// A value of another kind reads as zero or empty.
        int64_t Int(size_t column) const;
        std::string Text(size_t column) const;
        Blob Bytes(size_t column) const;

        std::vector<Value> columns;
    };

    /// The file is corrupt, or no database at all.
    class Damaged : public Failure {
        using Failure::Failure;
    };

    /// Makes the file and its folder if need be. With an empty path the data live in memory.
    explicit Database(const std::filesystem::path& path);

    /// Runs one statement, and returns the rows that it gives.
    template <class... Parameters>
    std::vector<Row> Run(const char* sql, const Parameters&... parameters) {
        return RunWith(sql, std::vector<Value>{Value(parameters)...});
    }

    template <class... Parameters>
    std::optional<Row> FirstRow(const char* sql, const Parameters&... parameters) {
        std::vector<Row> rows = Run(sql, parameters...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    /// All of the work is stored, or none of it if it fails.
    template <class Work>
    void Transact(Work&& work) {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

    int64_t LastRowId() const;
    /// How many rows the last statement inserted, updated or deleted.
    int ChangedRows() const;

private:
    std::vector<Row> RunWith(const char* sql, std::span<const Value> parameters);
    void RollBack();
    int Check(int result) const;
    [[noreturn]] void GiveUp(const std::string& message) const;

    std::filesystem::path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// Keeps other processes out of a data folder for as long as it lives. The folder is made if need be.
class FolderLock {
public:
    /// `program` is what the message calls the other process.
    FolderLock(const std::filesystem::path& folder, std::string_view program);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace Engine
