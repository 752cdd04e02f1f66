// Writes and reads the underlying quotes of the capture database (table
// underlying_quotes), one row per symbol and sample time. The same rules as
// OptionsQuoteStore: a list is one transaction, a repeated symbol and time
// replaces the stored row, ranges include both ends, finding nothing is not an
// error, and the store keeps no state of its own.
#pragma once

#include "options-data/SQLiteDatabase.h"
#include "options-data/UnderlyingQuote.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace OptionsDataKit {

class UnderlyingQuoteStore {
public:
    template <typename T>
    using Result = tl::expected<T, SQLiteDatabaseError>;

    explicit UnderlyingQuoteStore(std::shared_ptr<SQLiteDatabase> database);

    Result<void> upsert(std::span<const UnderlyingQuote> quotes);
    Result<void> upsert(const UnderlyingQuote& quote);

    // The newest quote of the symbol at or before `atOrBeforeMs`.
    Result<std::optional<UnderlyingQuote>> latest(std::string_view symbol, std::int64_t atOrBeforeMs);

    // The symbol's quotes with startMs <= ts <= endMs, oldest first.
    Result<std::vector<UnderlyingQuote>> quotes(std::string_view symbol, std::int64_t startMs, std::int64_t endMs);

    const std::shared_ptr<SQLiteDatabase>& database() const { return m_database; }

private:
    std::shared_ptr<SQLiteDatabase> m_database;
};

} // namespace OptionsDataKit
