// What the options back-test reads of the quote capture store, as two small
// interfaces over the store's own values (OptionsDataKit's contract key,
// option quote and underlying quote): captured option quotes (the latest of
// one contract at or before a time, and all of an underlying in a time range)
// and captured underlying quotes in a time range. The capture database itself
// answers through StoredOptionQuotes and StoredUnderlyingQuotes; quotes held
// in memory through InMemoryOptionQuotes and InMemoryUnderlyingQuotes.
//
// Times are epoch milliseconds; ranges are inclusive; lists come oldest
// first. A source serialises its own calls (one caller at a time) and may
// block. A failure is the store's own SQLiteDatabaseError, which the back-test
// passes on unchanged. A lookup that finds nothing is no error.
#pragma once

#include "options-data/OptionContractKey.h"
#include "options-data/OptionQuote.h"
#include "options-data/SQLiteDatabaseError.h"
#include "options-data/UnderlyingQuote.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BacktestKit {

template <typename T>
using QuoteResult = tl::expected<T, OptionsDataKit::SQLiteDatabaseError>;

class OptionQuoteSource {
public:
    virtual ~OptionQuoteSource() = default;

    // The quote of exactly this contract with the greatest time at or before
    // atOrBeforeMs, or none.
    virtual QuoteResult<std::optional<OptionsDataKit::OptionQuote>> latestQuote(
        const OptionsDataKit::OptionContractKey& key, std::int64_t atOrBeforeMs) = 0;
    // Every captured option quote of the underlying in [fromMs, toMs], by time.
    virtual QuoteResult<std::vector<OptionsDataKit::OptionQuote>> quotes(const std::string& symbol,
                                                                         std::int64_t fromMs, std::int64_t toMs) = 0;
};

class UnderlyingQuoteSource {
public:
    virtual ~UnderlyingQuoteSource() = default;

    // The underlying's captured quotes in [fromMs, toMs], by time.
    virtual QuoteResult<std::vector<OptionsDataKit::UnderlyingQuote>> quotes(const std::string& symbol,
                                                                             std::int64_t fromMs,
                                                                             std::int64_t toMs) = 0;
};

} // namespace BacktestKit
