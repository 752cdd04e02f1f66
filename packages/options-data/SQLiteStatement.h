// One prepared statement for use inside a SQLiteDatabase callback: prepared
// on construction, finalized on every path by the destructor.
//
// The stores follow one convention: each operation prepares its statements
// afresh inside one turn of the queue (there is no statement cache), binds its
// parameters in the order of the question marks, and a batch reuses one
// statement, reset and cleared between rows. Writes must finish with
// SQLITE_DONE; reads step while rows come back, and a step that ends in an
// error is reported rather than taken for the end of the rows.
//
// Failures throw SQLiteDatabaseError, which the surrounding withConnection or
// transaction turns into a returned value.
#pragma once

#include "options-data/SQLiteDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OptionsDataKit {

class SQLiteStatement {
public:
    // `nilMessage` names the statement when preparing yields none (SQL that is
    // only a comment, for instance): "lookup statement is nil".
    SQLiteStatement(sqlite3* db, const std::string& sql, std::string_view nilMessage);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    sqlite3_stmt* get() const { return m_statement; }

    void bindText(int index, std::optional<std::string_view> text) { SQLiteDatabase::bindText(m_statement, index, text); }
    void bindInt(int index, std::optional<std::int64_t> value) { SQLiteDatabase::bindInt(m_statement, index, value); }
    void bindInt64(int index, std::int64_t value) { SQLiteDatabase::bindInt64(m_statement, index, value); }
    void bindOptionalInt64(int index, std::optional<std::int64_t> value) {
        SQLiteDatabase::bindOptionalInt64(m_statement, index, value);
    }
    void bindDouble(int index, std::optional<double> value) { SQLiteDatabase::bindDouble(m_statement, index, value); }
    void bindBlob(int index, std::optional<std::string_view> bytes) {
        SQLiteDatabase::bindBlob(m_statement, index, bytes);
    }

    // True on a row, false at the end; an error throws stepFailed.
    bool nextRow();
    // Steps a write once; anything but SQLITE_DONE throws stepFailed.
    void run();
    // Ready for the next row of a batch: reset and bindings cleared.
    void reset();

    bool isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    std::int64_t int64(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    std::string text(int column) const;
    // The column's bytes (a text value by its bytes too); empty for NULL.
    std::string_view bytes(int column) const;

    std::optional<double> optionalReal(int column) const {
        return isNull(column) ? std::nullopt : std::optional<double>(real(column));
    }
    std::optional<std::int64_t> optionalInt64(int column) const {
        return isNull(column) ? std::nullopt : std::optional<std::int64_t>(int64(column));
    }
    std::optional<std::string> optionalText(int column) const {
        return isNull(column) ? std::nullopt : std::optional<std::string>(text(column));
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace OptionsDataKit
