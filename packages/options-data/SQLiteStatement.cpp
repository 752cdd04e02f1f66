/*
 * Carries one prepared statement from SQL text to column values. The constructor prepares it, the
 * caller binds values and steps it with run() or nextRow(), and the column readers apply to the
 * current row. In a batch, reset() comes between run() and the next binds.
 */
#include "options-data/SQLiteStatement.h"

namespace OptionsDataKit {

SQLiteStatement::SQLiteStatement(sqlite3* db, const std::string& sql, std::string_view nilMessage) : m_db(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK) {
        std::string message = SQLiteDatabase::errorMessage(db);
        // The destructor does not run when a constructor throws, so cleanup happens here.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        throw SQLiteDatabaseError::prepareFailed(std::move(message));
    }
    if (!m_statement) {
        throw SQLiteDatabaseError::prepareFailed(std::string(nilMessage));
    }
}

SQLiteStatement::~SQLiteStatement() {
    sqlite3_finalize(m_statement);
}

bool SQLiteStatement::nextRow() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    throw SQLiteDatabaseError::stepFailed(SQLiteDatabase::errorMessage(m_db));
}

void SQLiteStatement::run() {
    if (sqlite3_step(m_statement) != SQLITE_DONE) {
        throw SQLiteDatabaseError::stepFailed(SQLiteDatabase::errorMessage(m_db));
    }
}

void SQLiteStatement::reset() {
    // SQLite refuses binds on a statement that has been stepped but not reset. The result is
    // ignored, as it repeats the last step's error.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::string SQLiteStatement::text(int column) const {
    const auto* characters = sqlite3_column_text(m_statement, column);
    if (!characters) {
        return {};
    }
    // The byte count is asked for after the text conversion, so it matches the converted text and
    // keeps embedded zeros.
    return std::string(reinterpret_cast<const char*>(characters),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

std::string_view SQLiteStatement::bytes(int column) const {
    const void* data = sqlite3_column_blob(m_statement, column);
    if (!data) {
        return {};
    }
    // The view points into SQLite's memory; copy it before the next step, reset or destruction.
    return std::string_view(static_cast<const char*>(data),
                            static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

} // namespace OptionsDataKit
