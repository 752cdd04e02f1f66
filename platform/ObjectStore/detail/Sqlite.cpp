/*
 * Wraps SQLite so that the layers above work with typed values and StoreError. Connection::open()
 * configures a database handle, prepare() hands out statements from a cache, bindValue() fills
 * their parameters, step() advances them and Cell reads the columns of the current row. The
 * connection owns its statements, and StatementReset only returns one to its idle state.
 * Transaction builds on execute() and asks SQLite itself whether a transaction is already running,
 * which decides between BEGIN and SAVEPOINT.
 */
#include "platform/ObjectStore/detail/Sqlite.h"

#include "platform/Coding/NumberText.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace ObjectStore {

// Ask for the type before reading the value: once SQLite has converted a column, the type it
// reports is undefined.
bool Cell::isNull() const { return sqlite3_column_type(m_statement, m_column) == SQLITE_NULL; }
bool Cell::isInteger() const { return sqlite3_column_type(m_statement, m_column) == SQLITE_INTEGER; }
std::int64_t Cell::integer() const { return sqlite3_column_int64(m_statement, m_column); }
double Cell::real() const { return sqlite3_column_double(m_statement, m_column); }

// The text is fetched before its size because the fetch may convert the value, and the size must
// count the converted bytes. The view points into SQLite's memory and ends with the next step or
// reset of the statement.
std::string_view Cell::text() const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, m_column));
    const int size = sqlite3_column_bytes(m_statement, m_column);
    return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

// SQLite gives a null pointer for a zero-length blob, so that and NULL both come back as an empty
// view; isNull() tells them apart. The view lives as briefly as that of text().
std::string_view Cell::blob() const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, m_column));
    const int size = sqlite3_column_bytes(m_statement, m_column);
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(size)) : std::string_view();
}

namespace detail {

namespace {

char foldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// SQLite passes lengths with the texts, which need not end in a zero byte.
int collateLocalized(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return compareLocalizedStandard(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(sizeA)),
                                    std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(sizeB)));
}

} // namespace

// Walks both texts together, taking a run of digits as one unit wherever both have one. "File 9"
// sorts before "file 10": the letters match after folding, then one digit is fewer than two.
// Indexes using the collation depend on this order, so changing it would invalidate those already
// stored.
int compareLocalizedStandard(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && isDigit(a[endA])) {
                ++endA;
            }
            while (endB < b.size() && isDigit(b[endB])) {
                ++endB;
            }
            std::size_t startA = i;
            std::size_t startB = j;
            // Leading zeros are skipped but the last digit stays, so "000" is compared as "0" and
            // "007" equals "7".
            while (startA + 1 < endA && a[startA] == '0') {
                ++startA;
            }
            while (startB + 1 < endB && b[startB] == '0') {
                ++startB;
            }
            const std::size_t lengthA = endA - startA;
            const std::size_t lengthB = endB - startB;
            // Without leading zeros the longer run is the larger number, and equal lengths compare
            // digit by digit. No integer is formed, so a run of any length cannot overflow.
            if (lengthA != lengthB) {
                return lengthA < lengthB ? -1 : 1;
            }
            const int digits = a.substr(startA, lengthA).compare(b.substr(startB, lengthB));
            if (digits != 0) {
                return digits < 0 ? -1 : 1;
            }
            i = endA;
            j = endB;
            continue;
        }
        // Compared as unsigned bytes, so non-ASCII characters sort after ASCII; in UTF-8, byte
        // order is also code point order.
        const auto ca = static_cast<unsigned char>(foldCase(static_cast<unsigned char>(a[i])));
        const auto cb = static_cast<unsigned char>(foldCase(static_cast<unsigned char>(b[j])));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // One text ran out first, and the one with characters left sorts later.
    if (i < a.size()) {
        return 1;
    }
    if (j < b.size()) {
        return -1;
    }
    // Equal here does not mean identical bytes: "A01" and "a1" also end up at zero.
    return 0;
}

StoreError::Kind kindForSqliteCode(int code) {
    // The low byte of an extended code is its primary code: 2067, a uniqueness violation, gives
    // 19, which is SQLITE_CONSTRAINT.
    switch (code & 0xFF) {
    case SQLITE_NOTADB: return StoreError::Kind::notADatabase;
    case SQLITE_CORRUPT: return StoreError::Kind::corrupt;
    case SQLITE_CANTOPEN: return StoreError::Kind::cannotOpen;
    case SQLITE_CONSTRAINT: return StoreError::Kind::constraint;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreError::Kind::busy;
    case SQLITE_READONLY: return StoreError::Kind::readOnly;
    case SQLITE_ERROR:
    case SQLITE_MISUSE:
    case SQLITE_RANGE: return StoreError::Kind::invalidRequest;
    // Codes without a case of their own, such as a full disk, are reported as io.
    default: return StoreError::Kind::io;
    }
}

void ParameterSink::null() { sqlite3_bind_null(m_statement, m_index); }
void ParameterSink::integer(std::int64_t value) { sqlite3_bind_int64(m_statement, m_index, value); }
void ParameterSink::real(double value) { sqlite3_bind_double(m_statement, m_index, value); }
void ParameterSink::text(std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may go
    // away before the statement runs.
    sqlite3_bind_text64(m_statement, m_index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
void ParameterSink::blob(std::string_view value) {
    // A zero-length blob must still be a blob, not NULL.
    sqlite3_bind_blob64(m_statement, m_index, value.empty() ? "" : value.data(), value.size(), SQLITE_TRANSIENT);
}

// Parameter indexes start at 1 in SQLite. A value holding none of the four tested types is bound
// as NULL.
void bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    ParameterSink sink(statement, index);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sink.integer(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sink.real(*real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        sink.text(*text);
    } else if (const auto* bytes = std::get_if<Bytes>(&value)) {
        sink.blob(bytes->view());
    } else {
        sink.null();
    }
}

std::string quoteIdentifier(std::string_view identifier) {
    std::string result = "\"";
    for (const char c : identifier) {
        // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
        // early.
        if (c == '"') {
            result += '"';
        }
        result += c;
    }
    result += '"';
    return result;
}

std::string sqlLiteral(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // SQL has no literal for NaN, and SQLite itself turns a bound NaN into NULL.
        if (std::isnan(*real)) {
            return "NULL";
        }
        if (std::isinf(*real)) {
            // The number is beyond the range of a double, so SQLite reads it as infinity.
            return *real > 0 ? "9e999" : "-9e999";
        }
        // SQL reads a point; a comma would split the literal in two.
        std::string text = Coding::printfText("%.17g", *real);
        // Seventeen digits are enough to restore the same double, but 3.0 prints as "3", which SQL
        // would take for an integer. The suffix makes it "3.0"; a text like "1e+20" already reads
        // as a real.
        if (text.find_first_of(".eE") == std::string::npos) {
            text += ".0";
        }
        return text;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string literal = "'";
        for (const char c : *text) {
            // Quotes are doubled inside a text literal: it's becomes 'it''s'.
            if (c == '\'') {
                literal += '\'';
            }
            literal += c;
        }
        return literal + "'";
    }
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string literal = "X'";
        for (const char c : bytes->view()) {
            // Made unsigned first, since a negative char would give a negative index into the
            // digits.
            const auto byte = static_cast<unsigned char>(c);
            literal += digits[byte >> 4];
            literal += digits[byte & 0x0F];
        }
        return literal + "'";
    }
    return "NULL";
}

tl::expected<std::unique_ptr<Connection>, StoreError> Connection::open(const std::string& location, bool isUri,
                                                                       std::string displayName) {
    sqlite3* database = nullptr;
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use one
    // connection at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (isUri) {
        flags |= SQLITE_OPEN_URI;
    }
    const int code = sqlite3_open_v2(location.c_str(), &database, flags, nullptr);
    if (code != SQLITE_OK) {
        StoreError error{kindForSqliteCode(code),
                         "The store \"" + displayName + "\" cannot be opened: " +
                             (database ? std::string(sqlite3_errmsg(database)) : std::string(sqlite3_errstr(code))) +
                             " (SQLite error " + std::to_string(code) + ").",
                         code};
        // A failed open usually still yields a handle that has to be closed. The message belongs
        // to that handle, so it is copied into the error first.
        sqlite3_close_v2(database);
        return tl::unexpected(std::move(error));
    }
    // The connection owns the handle from here on, so the early return below also closes it.
    auto connection = std::unique_ptr<Connection>(new Connection(database, std::move(displayName)));
    sqlite3_extended_result_codes(database, 1);
    // A locked database is retried for up to 5000 milliseconds before a call reports busy.
    sqlite3_busy_timeout(database, 5000);
    sqlite3_create_collation_v2(database, std::string(localizedCollation).c_str(), SQLITE_UTF8, nullptr,
                                &collateLocalized, nullptr);
    // Every commit reaches the disk before it returns (FULL), and reads go
    // through a memory map of up to 256 MB, which spares a copy per page read.
    if (auto configured =
            connection->execute("PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF; PRAGMA mmap_size=268435456;");
        !configured) {
        return tl::unexpected(configured.error());
    }
    return connection;
}

Connection::~Connection() {
    // Statements are finalized before the close; sqlite3_close_v2 would otherwise keep the
    // database open behind the scenes until the last one is gone.
    for (auto& [sql, statement] : m_statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(m_database);
}

// SQLite's message describes the latest call on the connection, so build the error before making
// another one.
StoreError Connection::error(int code, std::string_view what) const {
    return StoreError{kindForSqliteCode(code),
                      std::string(what) + ": " + sqlite3_errmsg(m_database) + " (SQLite error " +
                          std::to_string(code) + ").",
                      code};
}

// Autocommit is off from BEGIN or an outermost SAVEPOINT until the transaction ends, including
// when SQLite rolls it back by itself.
bool Connection::inTransaction() const { return sqlite3_get_autocommit(m_database) == 0; }

tl::expected<void, StoreError> Connection::execute(std::string_view sql) {
    char* message = nullptr;
    // The copy supplies the terminating zero that sqlite3_exec needs and a string_view does not
    // promise.
    const std::string text(sql);
    const int code = sqlite3_exec(m_database, text.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        StoreError failure{kindForSqliteCode(code),
                           "The store \"" + m_displayName + "\" refused an operation: " +
                               (message ? std::string(message) : std::string(sqlite3_errstr(code))) +
                               " (SQLite error " + std::to_string(code) + ").",
                           code};
        // SQLite allocated this message, so it is released here, after its text went into the
        // failure.
        sqlite3_free(message);
        return tl::unexpected(std::move(failure));
    }
    return {};
}

// The cache is keyed by the exact SQL text and holds one statement for each. Preparing the same
// text again while its rows are still being read resets that reading. The connection keeps
// ownership, so callers must not finalize the result.
tl::expected<sqlite3_stmt*, StoreError> Connection::prepare(const std::string& sql) {
    if (const auto found = m_statements.find(sql); found != m_statements.end()) {
        // The reset comes first because SQLite refuses new bindings on a statement that is still
        // running. Its return code only repeats an error of the last run.
        sqlite3_reset(found->second);
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(m_database, sql.c_str(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        return tl::unexpected(error(code, "The store \"" + m_displayName + "\" cannot run a query"));
    }
    m_statements.emplace(sql, statement);
    return statement;
}

// Each further step ends the life of views taken from the previous row.
tl::expected<bool, StoreError> Connection::step(sqlite3_stmt* statement, std::string_view what) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    return tl::unexpected(error(code, what));
}

tl::expected<std::optional<std::int64_t>, StoreError> Connection::queryInteger(const std::string& sql) {
    auto statement = prepare(sql);
    if (!statement) {
        return tl::unexpected(statement.error());
    }
    StatementReset reset(*statement);
    auto row = step(*statement, "The store \"" + m_displayName + "\" cannot be read");
    if (!row) {
        return tl::unexpected(row.error());
    }
    // No row and a NULL both give an empty optional, not an error; max() over an empty table, for
    // example, returns one row holding NULL.
    if (!*row || sqlite3_column_type(*statement, 0) == SQLITE_NULL) {
        return std::optional<std::int64_t>();
    }
    return std::optional<std::int64_t>(sqlite3_column_int64(*statement, 0));
}

tl::expected<std::optional<std::string>, StoreError> Connection::queryText(const std::string& sql) {
    auto statement = prepare(sql);
    if (!statement) {
        return tl::unexpected(statement.error());
    }
    StatementReset reset(*statement);
    auto row = step(*statement, "The store \"" + m_displayName + "\" cannot be read");
    if (!row) {
        return tl::unexpected(row.error());
    }
    if (!*row || sqlite3_column_type(*statement, 0) == SQLITE_NULL) {
        return std::optional<std::string>();
    }
    // The text is copied while the row is current; the guard resets the statement only after the
    // result is built.
    return std::optional<std::string>(std::string(Cell(*statement, 0).text()));
}

// Clearing the bindings also frees the copies SQLite made of bound texts and blobs, which a cached
// statement would otherwise hold until its next use.
StatementReset::~StatementReset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

tl::expected<Transaction, StoreError> Transaction::begin(Connection& connection) {
    if (connection.inTransaction()) {
        // The connection's counter gives each nested level its own name, so a rollback reaches the
        // intended savepoint.
        std::string name = "objectstore_" + std::to_string(connection.nextSavepoint());
        if (auto started = connection.execute("SAVEPOINT " + name); !started) {
            return tl::unexpected(started.error());
        }
        return Transaction(connection, std::move(name));
    }
    // IMMEDIATE takes the write lock now, so a competing writer shows up here as busy and not at a
    // later write.
    if (auto started = connection.execute("BEGIN IMMEDIATE"); !started) {
        return tl::unexpected(started.error());
    }
    // The empty name marks a top-level transaction, and commit() and rollback() choose their SQL
    // by it.
    return Transaction(connection, {});
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_connection(other.m_connection), m_savepoint(std::move(other.m_savepoint)), m_open(other.m_open) {
    // The moved-from object must no longer count as open, or its destructor would roll back work
    // that now belongs to the new one.
    other.m_open = false;
}

Transaction::~Transaction() { rollback(); }

// Releasing a savepoint only merges its changes into the enclosing transaction; they reach the
// disk when that one commits. A second call does nothing and succeeds.
tl::expected<void, StoreError> Transaction::commit() {
    if (!m_open) {
        return {};
    }
    auto committed = m_connection->execute(m_savepoint.empty() ? "COMMIT" : "RELEASE " + m_savepoint);
    if (!committed) {
        // A refused COMMIT can leave the transaction running, so it is ended here, and the caller
        // still gets the commit's own error.
        rollback();
        return committed;
    }
    m_open = false;
    return {};
}

void Transaction::rollback() {
    if (!m_open) {
        return;
    }
    // Cleared before any SQL runs, so a repeated call or the destructor does nothing more.
    m_open = false;
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so the nested case also
    // releases it. For a top-level transaction SQLite may have rolled back on its own after a
    // serious error, and then there is nothing left to end.
    if (m_savepoint.empty()) {
        if (m_connection->inTransaction()) {
            (void)m_connection->execute("ROLLBACK");
        }
    } else {
        (void)m_connection->execute("ROLLBACK TO " + m_savepoint + "; RELEASE " + m_savepoint);
    }
}

} // namespace detail
} // namespace ObjectStore
