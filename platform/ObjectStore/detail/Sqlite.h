// The thin layer over the SQLite C API that the store is built on: a
// connection with its prepared-statement cache and the store's collation, the
// statements, parameter binding, transactions (or savepoints inside an outer
// transaction) that roll back unless committed, and the translation of SQLite
// result codes into StoreError. Internal to the library.
#pragma once

#include "platform/ObjectStore/Column.h"
#include "platform/ObjectStore/StoreError.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace ObjectStore::detail {

// The collation behind SortComparison::localizedStandard.
inline constexpr std::string_view localizedCollation = "OBJECTSTORE_LOCALIZED";

// Orders texts ignoring letter case (ASCII letters; other characters by their
// code points) and comparing runs of digits by their numeric value.
int compareLocalizedStandard(std::string_view a, std::string_view b);

StoreError::Kind kindForSqliteCode(int code);

// Writes a value into one parameter of a statement.
class ParameterSink final : public ValueSink {
public:
    ParameterSink(sqlite3_stmt* statement, int index) : m_statement(statement), m_index(index) {}
    void null() override;
    void integer(std::int64_t value) override;
    void real(double value) override;
    void text(std::string_view value) override;
    void blob(std::string_view value) override;

private:
    sqlite3_stmt* m_statement;
    int m_index;
};

void bindValue(sqlite3_stmt* statement, int index, const SqlValue& value);
// An SQL literal for a value, for DEFAULT clauses.
std::string sqlLiteral(const SqlValue& value);
std::string quoteIdentifier(std::string_view identifier);

class Connection {
public:
    // `location` is a file path, or an SQLite URI when `isUri` is set.
    static tl::expected<std::unique_ptr<Connection>, StoreError> open(const std::string& location, bool isUri,
                                                                     std::string displayName);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return m_database; }
    const std::string& displayName() const { return m_displayName; }

    tl::expected<void, StoreError> execute(std::string_view sql);
    // A cached prepared statement, reset and with its parameters cleared.
    tl::expected<sqlite3_stmt*, StoreError> prepare(const std::string& sql);
    // Steps a statement: true for a row, false when done.
    tl::expected<bool, StoreError> step(sqlite3_stmt* statement, std::string_view what);
    // The first column of the first row as an integer or text.
    tl::expected<std::optional<std::int64_t>, StoreError> queryInteger(const std::string& sql);
    tl::expected<std::optional<std::string>, StoreError> queryText(const std::string& sql);

    StoreError error(int code, std::string_view what) const;
    bool inTransaction() const;
    std::uint64_t nextSavepoint() { return ++m_savepoints; }

private:
    Connection(sqlite3* database, std::string displayName) : m_database(database), m_displayName(std::move(displayName)) {}

    sqlite3* m_database;
    std::string m_displayName;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
    std::uint64_t m_savepoints = 0;
};

// Resets a statement when the scope ends, so no statement keeps a read
// transaction open.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementReset();
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// A write transaction (BEGIN IMMEDIATE), or a savepoint when the connection is
// already inside one. Rolled back on destruction unless committed.
class Transaction {
public:
    static tl::expected<Transaction, StoreError> begin(Connection& connection);
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    tl::expected<void, StoreError> commit();
    void rollback();

private:
    Transaction(Connection& connection, std::string savepoint)
        : m_connection(&connection), m_savepoint(std::move(savepoint)) {}

    Connection* m_connection;
    std::string m_savepoint; // empty for a top-level transaction
    bool m_open = true;
};

} // namespace ObjectStore::detail
