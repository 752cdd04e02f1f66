// How a field's C++ type maps onto an SQLite column, for the scalar types a
// record declares directly:
//
//   std::string                       TEXT
//   bool                              INTEGER 0 or 1
//   std::int32_t, std::int64_t        INTEGER
//   double                            REAL (SQLite keeps no not-a-number: it reads back as NaN)
//   Clock::Instant                    INTEGER microseconds since 1970-01-01 UTC, exact and sortable
//   Uuid                              TEXT, canonical upper case
//   Bytes                             BLOB
//   string enumerations (Coding)      TEXT, the raw value
//   std::optional<T>                  the column of T, NULL when absent
//
// Any other type is a nested value and is kept as JSON text through
// platform/Coding (ColumnJson.h). Each mapping writes a value into a ValueSink
// (a statement parameter, or a captured SqlValue for predicates and defaults)
// and reads it back from a Cell of a result row. A read that does not fit the
// field (NULL in a required field, an unknown raw value, a malformed UUID)
// fails with a sentence naming what was found; the caller adds the field.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/Uuid.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace ObjectStore {

enum class ColumnType { integer, real, text, blob };

// A value as SQLite holds it.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

// Where a field writes its column value.
class ValueSink {
public:
    virtual void null() = 0;
    virtual void integer(std::int64_t value) = 0;
    virtual void real(double value) = 0;
    virtual void text(std::string_view value) = 0;
    virtual void blob(std::string_view value) = 0;

protected:
    ~ValueSink() = default;
};

// Captures one written value.
class SqlValueSink final : public ValueSink {
public:
    void null() override { value = std::monostate{}; }
    void integer(std::int64_t v) override { value = v; }
    void real(double v) override { value = v; }
    void text(std::string_view v) override { value = std::string(v); }
    void blob(std::string_view v) override { value = Bytes(v); }

    SqlValue value;
};

// One column of the current row of a result. The views it hands out stay valid
// until the statement moves on.
class Cell {
public:
    Cell(sqlite3_stmt* statement, int column) : m_statement(statement), m_column(column) {}

    bool isNull() const;
    bool isInteger() const;
    std::int64_t integer() const;
    double real() const;
    std::string_view text() const;
    std::string_view blob() const;

private:
    sqlite3_stmt* m_statement;
    int m_column;
};

template <typename T, typename Enable = void>
struct Column; // nested values: ColumnJson.h

namespace detail {

inline bool failNull(std::string& error) {
    error = "the stored value is missing (NULL)";
    return false;
}

} // namespace detail

template <>
struct Column<std::string> {
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, const std::string& value, std::string&) {
        sink.text(value);
        return true;
    }
    static bool read(const Cell& cell, std::string& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        out.assign(cell.text());
        return true;
    }
};

template <>
struct Column<bool> {
    static constexpr ColumnType type = ColumnType::integer;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, bool value, std::string&) {
        sink.integer(value ? 1 : 0);
        return true;
    }
    static bool read(const Cell& cell, bool& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        out = cell.integer() != 0;
        return true;
    }
};

template <>
struct Column<std::int64_t> {
    static constexpr ColumnType type = ColumnType::integer;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, std::int64_t value, std::string&) {
        sink.integer(value);
        return true;
    }
    static bool read(const Cell& cell, std::int64_t& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        out = cell.integer();
        return true;
    }
};

template <>
struct Column<std::int32_t> {
    static constexpr ColumnType type = ColumnType::integer;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, std::int32_t value, std::string&) {
        sink.integer(value);
        return true;
    }
    static bool read(const Cell& cell, std::int32_t& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        const std::int64_t value = cell.integer();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            error = "the stored number " + std::to_string(value) + " does not fit a 32-bit integer";
            return false;
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }
};

template <>
struct Column<double> {
    static constexpr ColumnType type = ColumnType::real;
    // SQLite turns a not-a-number into NULL, so the column accepts NULL and a
    // required double reads it back as NaN.
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, double value, std::string&) {
        sink.real(value);
        return true;
    }
    static bool read(const Cell& cell, double& out, std::string&) {
        out = cell.isNull() ? std::numeric_limits<double>::quiet_NaN() : cell.real();
        return true;
    }
};

template <>
struct Column<Clock::Instant> {
    static constexpr ColumnType type = ColumnType::integer;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, Clock::Instant value, std::string&) {
        sink.integer(Clock::toEpochMicroseconds(value));
        return true;
    }
    static bool read(const Cell& cell, Clock::Instant& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        out = Clock::fromEpochMicroseconds(cell.integer());
        return true;
    }
};

template <>
struct Column<Uuid> {
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, const Uuid& value, std::string&) {
        sink.text(value.toString());
        return true;
    }
    static bool read(const Cell& cell, Uuid& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        const auto uuid = Uuid::fromString(cell.text());
        if (!uuid) {
            error = "the stored text \"" + std::string(cell.text()) + "\" is not a UUID";
            return false;
        }
        out = *uuid;
        return true;
    }
};

template <>
struct Column<Bytes> {
    static constexpr ColumnType type = ColumnType::blob;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, const Bytes& value, std::string&) {
        sink.blob(value.view());
        return true;
    }
    static bool read(const Cell& cell, Bytes& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        out = Bytes(cell.blob());
        return true;
    }
};

template <Coding::StringEnum E>
struct Column<E> {
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, E value, std::string& error) {
        const std::string_view raw = Coding::toString(value);
        if (raw.empty() && !Coding::fromString<E>(raw)) {
            error = "the value is not a case of " + std::string(Coding::enumTypeName<E>());
            return false;
        }
        sink.text(raw);
        return true;
    }
    static bool read(const Cell& cell, E& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        const auto value = Coding::fromString<E>(cell.text());
        if (!value) {
            error = "the stored text \"" + std::string(cell.text()) + "\" is not a case of " +
                    std::string(Coding::enumTypeName<E>());
            return false;
        }
        out = *value;
        return true;
    }
};

template <typename T>
struct Column<std::optional<T>> {
    static constexpr ColumnType type = Column<T>::type;
    static constexpr bool nullable = true;
    static bool write(ValueSink& sink, const std::optional<T>& value, std::string& error) {
        if (!value) {
            sink.null();
            return true;
        }
        return Column<T>::write(sink, *value, error);
    }
    static bool read(const Cell& cell, std::optional<T>& out, std::string& error) {
        if (cell.isNull()) {
            out.reset();
            return true;
        }
        return Column<T>::read(cell, out.emplace(), error);
    }
};

} // namespace ObjectStore
