#include "options-data/SQLiteDatabase.h"

#include "platform/PrivateFiles/OwnerOnly.h"

#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace OptionsDataKit {

namespace {

// A folder the process may not write in: SQLite could open the file but not
// its write-ahead log, and would fail later with a vaguer message.
bool isWritableFolder(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

SQLiteDatabase::SQLiteDatabase(std::filesystem::path path) : m_path(std::move(path)) {}

SQLiteDatabase::~SQLiteDatabase() {
    close();
}

SQLiteDatabase::Result<std::shared_ptr<SQLiteDatabase>> SQLiteDatabase::open(std::filesystem::path path,
                                                                            OpenOptions options) {
    // The constructor is private, so std::make_shared could not call it. `path` is moved from here
    // on; the rest reads the member through filePath.
    std::shared_ptr<SQLiteDatabase> database(new SQLiteDatabase(std::move(path)));
    const std::filesystem::path& filePath = database->m_path;

    auto folder = filePath.parent_path();
    // A bare file name such as "quotes.db" has an empty parent path, on which access() would fail;
    // "." names the current folder instead.
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return tl::unexpected(SQLiteDatabaseError{SQLiteDatabaseError::Kind::fileSystemFailed,
                                                  joinText({"could not create the folder \"", folder.string(), "\": ", error.message()})});
    }
    if (!isWritableFolder(folder)) {
        return tl::unexpected(SQLiteDatabaseError::openFailed(
            joinText({"the folder \"", folder.string(),
                      "\" is read-only; the capture database and its write-ahead log need a folder they can write in"})));
    }

    // Captured quotes are the user's alone: the file (and so the log files
    // SQLite makes with its mode) is owner-only before SQLite opens it.
    if (const auto privacy = PrivateFiles::OwnerOnly::database(filePath)) {
        return tl::unexpected(SQLiteDatabaseError{
            SQLiteDatabaseError::Kind::fileSystemFailed,
            joinText({"could not make \"", filePath.string(), "\" private to this user: ", privacy.message()})});
    }

    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int openResult = sqlite3_open_v2(filePath.c_str(), &db, flags, nullptr);
    if (openResult != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the detailed message and has
        // to be closed. It is null when SQLite could not allocate one, and the result code then
        // supplies the text. The message is copied before the close frees it.
        std::string message = db ? errorMessage(db) : std::string(sqlite3_errstr(openResult));
        sqlite3_close_v2(db);
        return tl::unexpected(SQLiteDatabaseError::openFailed(std::move(message)));
    }
    // SQLite falls back to read-only when the file itself cannot be written;
    // every later write would then fail one by one.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        return tl::unexpected(
            SQLiteDatabaseError::openFailed(joinText({"the database file \"", filePath.string(), "\" is read-only"})));
    }
    // Set before the first statement, so that reading the version below also waits for another
    // connection's lock.
    sqlite3_busy_timeout(db, static_cast<int>(options.busyTimeout.count()));
    // From here the object owns the handle, and the failure paths below release it through
    // close().
    database->m_db = db;

    // Read before anything is written: a file that is not a database fails
    // here, and a newer schema is refused while the file is still untouched.
    if (options.newestKnownUserVersion) {
        int version = 0;
        try {
            // Runs on the raw handle without a turn: no other caller can hold this object yet.
            version = queryInt(db, "PRAGMA user_version;");
        } catch (const SQLiteDatabaseError& failure) {
            database->close();
            // queryInt throws prepareFailed or queryFailed; the text is kept but the kind becomes
            // executeFailed, so callers see one kind for a file that cannot be read as a database.
            return tl::unexpected(SQLiteDatabaseError::executeFailed(failure.message));
        }
        // With 3 as the newest known version, a new file (which reads 0) and a file at 3 pass,
        // while one at 4 is refused.
        if (version > *options.newestKnownUserVersion) {
            database->close();
            return tl::unexpected(SQLiteDatabaseError{
                SQLiteDatabaseError::Kind::unsupportedSchemaVersion,
                joinText({"\"", filePath.string(), "\" has schema version ", std::to_string(version),
                          ", and this version of Corvak reads versions up to ",
                          std::to_string(*options.newestKnownUserVersion), "; the file was left unchanged"})});
        }
    }

    // WAL mode is stored in the file, but synchronous and temp_store belong to the connection and
    // have to be applied on every open.
    for (const char* pragma : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;", "PRAGMA temp_store=MEMORY;"}) {
        if (auto applied = database->execute(pragma); !applied) {
            database->close();
            return tl::unexpected(applied.error());
        }
    }
    return database;
}

bool SQLiteDatabase::isOpen() const {
    // m_holder can equal this thread's id only if this thread stored it, so the comparison is
    // reliable without the lock. Locking m_mutex here would deadlock, as it is not recursive.
    if (m_holder.load() == std::this_thread::get_id()) {
        return m_db != nullptr; // asked from inside a callback: the turn is ours
    }
    std::lock_guard lock(m_mutex);
    return m_db != nullptr;
}

SQLiteDatabase::Result<void> SQLiteDatabase::execute(const std::string& sql) {
    return withConnection([&](sqlite3* db) { exec(db, sql); });
}

SQLiteDatabase::Result<int> SQLiteDatabase::userVersion() {
    return withConnection([](sqlite3* db) { return queryInt(db, "PRAGMA user_version;"); });
}

SQLiteDatabase::Result<void> SQLiteDatabase::setUserVersion(int version) {
    return execute(joinText({"PRAGMA user_version = ", std::to_string(version), ";"}));
}

void SQLiteDatabase::close() {
    if (m_holder.load() == std::this_thread::get_id()) {
        // Closing from inside a callback would pull the handle out from under it.
        return;
    }
    // Waits for a running operation to end, so its handle is not closed while in use.
    std::lock_guard lock(m_mutex);
    if (m_db) {
        // close_v2 finishes the close once the last statement is finalized, so a
        // handle is never leaked by a statement still open.
        sqlite3_close_v2(m_db);
        // The null handle is the closed state: Turn answers it with notOpen, and a second close
        // finds nothing to do.
        m_db = nullptr;
    }
}

SQLiteDatabase::Turn::Turn(SQLiteDatabase& database) : m_database(database) {
    // Has to come before the lock, which this thread would otherwise wait for while holding it
    // itself.
    if (database.m_holder.load() == std::this_thread::get_id()) {
        m_refusal = SQLiteDatabaseError::executeFailed(
            "the connection was used from inside one of its own callbacks, which would wait for itself");
        // m_lock stays empty on this path, which tells the destructor that the turn belongs to an
        // outer Turn.
        return;
    }
    m_lock = std::unique_lock(database.m_mutex);
    // Stored even when the handle turns out to be closed; the lock is held in that case too, so
    // the destructor clears it again.
    database.m_holder.store(std::this_thread::get_id());
    if (!database.m_db) {
        m_refusal = SQLiteDatabaseError::notOpen();
    }
}

SQLiteDatabase::Turn::~Turn() {
    // A refused nested Turn owns no lock and must leave the outer turn's m_holder alone. The id is
    // cleared while the mutex is still held, since m_lock unlocks after this body; the other order
    // could wipe the id of the next thread.
    if (m_lock.owns_lock()) {
        m_database.m_holder.store(std::thread::id{});
    }
}

void SQLiteDatabase::rollbackQuietly(sqlite3* db) {
    // A failed rollback is silent: the first error is the one the caller needs,
    // and SQLite has already rolled back when a commit fails for most causes.
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

std::string SQLiteDatabase::errorMessage(sqlite3* db) {
    // SQLite owns this text and may overwrite it on the next call on the handle, hence the copy.
    const char* message = sqlite3_errmsg(db);
    return message ? std::string(message) : std::string("unknown error");
}

void SQLiteDatabase::exec(sqlite3* db, const std::string& sql) {
    char* errorText = nullptr;
    // Stops at the first failing statement. Earlier ones in the same text keep their effect unless
    // a surrounding transaction is rolled back.
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &errorText);
    if (result == SQLITE_OK) {
        return;
    }
    // Copied before sqlite3_free releases SQLite's buffer; freeing a null pointer does nothing.
    std::string message = errorText ? std::string(errorText) : errorMessage(db);
    sqlite3_free(errorText);
    throw SQLiteDatabaseError::executeFailed(std::move(message));
}

int SQLiteDatabase::queryInt(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    // SQL with nothing to run, such as a lone comment, prepares successfully but yields a null
    // statement, so both are checked.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK || !statement) {
        std::string message = errorMessage(db);
        sqlite3_finalize(statement);
        throw SQLiteDatabaseError::prepareFailed(std::move(message));
    }
    // A query without rows counts as a failure too. The message is taken before finalizing, which
    // could replace it.
    if (sqlite3_step(statement) != SQLITE_ROW) {
        std::string message = errorMessage(db);
        sqlite3_finalize(statement);
        throw SQLiteDatabaseError::queryFailed(std::move(message));
    }
    const int value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

namespace {

[[noreturn]] void throwBindFailed(std::string_view kind, int index) {
    // Index 3 of a text gives "bind text at 3", which description() turns into "SQLite bind
    // failed: bind text at 3". SQLite counts parameters from 1.
    throw SQLiteDatabaseError::bindFailed(joinText({"bind ", kind, " at ", std::to_string(index)}));
}

} // namespace

void SQLiteDatabase::bindText(sqlite3_stmt* statement, int index, std::optional<std::string_view> text) {
    int result = SQLITE_OK;
    if (!text) {
        result = sqlite3_bind_null(statement, index);
    } else if (text->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        // SQLite is not called here; the code just leads to the shared throw below. Without the
        // size check the cast to int could turn negative, and SQLite would then read up to a zero
        // byte instead of the given length.
        result = SQLITE_TOOBIG;
    } else {
        result = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) {
        throwBindFailed("text", index);
    }
}

void SQLiteDatabase::bindInt(sqlite3_stmt* statement, int index, std::optional<std::int64_t> value) {
    int result = SQLITE_OK;
    if (!value) {
        result = sqlite3_bind_null(statement, index);
    } else if (*value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
        // 2147483647 still binds, while 2147483648 stops here and throws before SQLite sees it.
        result = SQLITE_RANGE;
    } else {
        result = sqlite3_bind_int(statement, index, static_cast<int>(*value));
    }
    if (result != SQLITE_OK) {
        throwBindFailed("int", index);
    }
}

void SQLiteDatabase::bindInt64(sqlite3_stmt* statement, int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        throwBindFailed("int64", index);
    }
}

void SQLiteDatabase::bindOptionalInt64(sqlite3_stmt* statement, int index, std::optional<std::int64_t> value) {
    if (!value) {
        if (sqlite3_bind_null(statement, index) != SQLITE_OK) {
            throwBindFailed("int64", index);
        }
        return;
    }
    bindInt64(statement, index, *value);
}

void SQLiteDatabase::bindDouble(sqlite3_stmt* statement, int index, std::optional<double> value) {
    // An absent value short-circuits before it is dereferenced.
    const bool present = value && std::isfinite(*value);
    const int result = present ? sqlite3_bind_double(statement, index, *value) : sqlite3_bind_null(statement, index);
    if (result != SQLITE_OK) {
        throwBindFailed("double", index);
    }
}

void SQLiteDatabase::bindBlob(sqlite3_stmt* statement, int index, std::optional<std::string_view> bytes) {
    int result = SQLITE_OK;
    if (!bytes) {
        result = sqlite3_bind_null(statement, index);
    } else if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        // Same limit as in bindText: the length is passed as an int.
        result = SQLITE_TOOBIG;
    } else {
        result = sqlite3_bind_blob(statement, index, bytes->data(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) {
        throwBindFailed("blob", index);
    }
}

} // namespace OptionsDataKit
