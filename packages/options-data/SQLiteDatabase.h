// The connection to the capture database: one SQLite handle behind one serial
// queue, shared by reference among the stores, recorders and exporter of one
// owner.
//
// Rules it keeps:
// - Every use of the handle runs as one turn of the queue (a mutex held for the
//   length of the operation): operations never overlap, and each caller waits
//   for its own turn. A callback given to withConnection or transaction runs
//   inside the turn and must use only the handle it is given and the static
//   helpers below; using the same connection again from inside is refused with
//   executeFailed instead of waiting for itself forever.
// - Every connection waits up to five seconds for another connection's write
//   lock (busy timeout), so the capture manager and the studio can share the
//   file without losing samples to SQLITE_BUSY.
// - The journal is a write-ahead log with synchronous NORMAL: a commit is
//   durable against a process crash, and readers never block the writer.
// - transaction() begins IMMEDIATE (taking the write lock at once), commits
//   when the callback returns, and rolls back on any failure, handing back the
//   first error, never the rollback's.
// - After close() every operation fails with executeFailed "Database not open";
//   there is no reopen.
// - The file is owner-only before SQLite opens it: created rw------- when new,
//   stripped of group and other access (with its leftover log files) when not.
// - Nothing is written to a file that turns out not to be a database, that sits
//   in a read-only folder or is read-only itself, or (when the caller says which
//   schema versions it knows) that a newer program wrote.
//
// The static helpers throw SQLiteDatabaseError; withConnection and transaction
// catch it and return it as a value, so nothing throws past this type.
#pragma once

#include "options-data/SQLiteDatabaseError.h"

#include <sqlite3.h>
#include <tl/expected.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

namespace OptionsDataKit {

class SQLiteDatabase {
public:
    struct OpenOptions {
        // How long a statement waits for another connection's lock.
        std::chrono::milliseconds busyTimeout{5000};
        // When set, a file whose user_version is above it is refused with
        // unsupportedSchemaVersion before anything is written to it.
        std::optional<int> newestKnownUserVersion;
    };

    template <typename T>
    using Result = tl::expected<T, SQLiteDatabaseError>;

    // Creates the parent folder, opens (or creates) the file read-write and
    // applies the journal pragmas.
    static Result<std::shared_ptr<SQLiteDatabase>> open(std::filesystem::path path, OpenOptions options);
    static Result<std::shared_ptr<SQLiteDatabase>> open(std::filesystem::path path) {
        return open(std::move(path), OpenOptions{});
    }

    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    bool isOpen() const;

    // Runs one or more statements of plain SQL; rows they yield are dropped.
    Result<void> execute(const std::string& sql);

    // Runs `callback(sqlite3*)` as one turn of the queue and returns its value.
    template <typename Callback>
    auto withConnection(Callback&& callback) -> Result<std::invoke_result_t<Callback, sqlite3*>>;

    // As withConnection, inside BEGIN IMMEDIATE ... COMMIT, rolled back when the
    // callback throws SQLiteDatabaseError or the commit fails.
    template <typename Callback>
    auto transaction(Callback&& callback) -> Result<std::invoke_result_t<Callback, sqlite3*>>;

    Result<int> userVersion();
    Result<void> setUserVersion(int version);

    // Closes the handle; later operations fail with "Database not open". A
    // second close does nothing.
    void close();

    // Helpers for callbacks. They act on the handle or a statement only and
    // throw SQLiteDatabaseError.
    static void exec(sqlite3* db, const std::string& sql);
    static int queryInt(sqlite3* db, const std::string& sql);
    // Absent values bind NULL. Text and bytes are copied (SQLITE_TRANSIENT).
    static void bindText(sqlite3_stmt* statement, int index, std::optional<std::string_view> text);
    // Binds a value that must fit in 32 bits; a larger one is refused with
    // bindFailed rather than stored cut short.
    static void bindInt(sqlite3_stmt* statement, int index, std::optional<std::int64_t> value);
    static void bindInt64(sqlite3_stmt* statement, int index, std::int64_t value);
    static void bindOptionalInt64(sqlite3_stmt* statement, int index, std::optional<std::int64_t> value);
    // Not-a-number and infinities are no price: they bind NULL, as SQLite itself
    // stores a NaN.
    static void bindDouble(sqlite3_stmt* statement, int index, std::optional<double> value);
    static void bindBlob(sqlite3_stmt* statement, int index, std::optional<std::string_view> bytes);

    // SQLite's current message for the handle.
    static std::string errorMessage(sqlite3* db);

private:
    explicit SQLiteDatabase(std::filesystem::path path);

    // One turn of the queue: locks, refuses re-entry from the thread that holds
    // the turn, and checks that the handle is open.
    class Turn {
    public:
        explicit Turn(SQLiteDatabase& database);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        // Set when the turn could not be taken or the handle is closed.
        const std::optional<SQLiteDatabaseError>& refusal() const { return m_refusal; }
        sqlite3* handle() const { return m_database.m_db; }

    private:
        SQLiteDatabase& m_database;
        std::unique_lock<std::mutex> m_lock;
        std::optional<SQLiteDatabaseError> m_refusal;
    };

    static void rollbackQuietly(sqlite3* db);

    std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    std::atomic<std::thread::id> m_holder{};
    sqlite3* m_db = nullptr;
};

template <typename Callback>
auto SQLiteDatabase::withConnection(Callback&& callback) -> Result<std::invoke_result_t<Callback, sqlite3*>> {
    using Value = std::invoke_result_t<Callback, sqlite3*>;
    Turn turn(*this);
    if (turn.refusal()) {
        return tl::unexpected(*turn.refusal());
    }
    try {
        if constexpr (std::is_void_v<Value>) {
            std::forward<Callback>(callback)(turn.handle());
            return {};
        } else {
            return std::forward<Callback>(callback)(turn.handle());
        }
    } catch (const SQLiteDatabaseError& error) {
        return tl::unexpected(error);
    }
}

template <typename Callback>
auto SQLiteDatabase::transaction(Callback&& callback) -> Result<std::invoke_result_t<Callback, sqlite3*>> {
    using Value = std::invoke_result_t<Callback, sqlite3*>;
    Turn turn(*this);
    if (turn.refusal()) {
        return tl::unexpected(*turn.refusal());
    }
    sqlite3* const db = turn.handle();
    try {
        exec(db, "BEGIN IMMEDIATE;");
    } catch (const SQLiteDatabaseError& error) {
        return tl::unexpected(error);
    }
    try {
        if constexpr (std::is_void_v<Value>) {
            std::forward<Callback>(callback)(db);
            exec(db, "COMMIT;");
            return {};
        } else {
            Value value = std::forward<Callback>(callback)(db);
            exec(db, "COMMIT;");
            return value;
        }
    } catch (const SQLiteDatabaseError& error) {
        rollbackQuietly(db);
        return tl::unexpected(error);
    } catch (...) {
        rollbackQuietly(db);
        throw;
    }
}

} // namespace OptionsDataKit
