// What the options back-test reads of the quote capture store, as a small
// interface of its own: captured option quotes (the latest of one contract at
// or before a time, and all of an underlying in a time range) and captured
// underlying quotes in a time range. The values mirror the capture store's
// (contract key, option quote, underlying quote) field for field, so joining
// the back-test to the store is an adapter over these two interfaces.
//
// Times are epoch milliseconds; ranges are inclusive; lists come oldest
// first. A source serialises its own calls (one caller at a time) and may
// block; callers run the back-test off the interface thread. A failure is a
// QuoteSourceError carrying the store's message, which the back-test passes
// on unchanged. A lookup that finds nothing is no error.
#pragma once

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BacktestKit {

enum class OptionRight { call, put };

struct OptionContractKey {
    std::string symbol;
    std::int32_t expiryYYYYMMDD = 0;
    OptionRight right = OptionRight::call;
    // The strike times 1000.
    std::int64_t strikeX1000 = 0;

    double strike() const { return static_cast<double>(strikeX1000) / 1000.0; }

    bool operator==(const OptionContractKey&) const = default;
};

struct OptionQuote {
    OptionContractKey key;
    std::int64_t ts = 0;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> mark;
    std::optional<double> delta;

    bool operator==(const OptionQuote&) const = default;
};

struct UnderlyingQuote {
    std::int64_t ts = 0;
    std::optional<double> last;
    std::optional<double> bid;
    std::optional<double> ask;
    // The running total of the day's volume.
    std::optional<double> volume;

    bool operator==(const UnderlyingQuote&) const = default;
};

struct QuoteSourceError {
    std::string message;
    bool operator==(const QuoteSourceError&) const = default;
};

template <typename T>
using QuoteResult = tl::expected<T, QuoteSourceError>;

class OptionQuoteSource {
public:
    virtual ~OptionQuoteSource() = default;

    // The quote of exactly this contract with the greatest time at or before
    // atOrBeforeMs, or none.
    virtual QuoteResult<std::optional<OptionQuote>> latestQuote(const OptionContractKey& key,
                                                                std::int64_t atOrBeforeMs) = 0;
    // Every captured option quote of the underlying in [fromMs, toMs], by time.
    virtual QuoteResult<std::vector<OptionQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                         std::int64_t toMs) = 0;
};

class UnderlyingQuoteSource {
public:
    virtual ~UnderlyingQuoteSource() = default;

    // The underlying's captured quotes in [fromMs, toMs], by time.
    virtual QuoteResult<std::vector<UnderlyingQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                             std::int64_t toMs) = 0;
};

} // namespace BacktestKit
