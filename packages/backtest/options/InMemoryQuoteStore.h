// Captured quotes held in memory, one class behind each quote-source
// interface: for tests and tools that have quotes at hand. They keep the
// capture store's rules, so a back-test gives the same answer here as over
// the capture database: an option quote is kept with its derived mark
// (OptionQuote::withDerivedMark), a quote with the contract (or symbol) and
// time of a kept one replaces it, lookups take the exact contract and the
// greatest time at or before, ranges are inclusive and lists come oldest
// first (insertion order among equal times). A failure can be set, which
// every later call reports, to exercise error paths. Thread-safe.
#pragma once

#include "backtest/options/QuoteSources.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace BacktestKit {

class InMemoryOptionQuotes final : public OptionQuoteSource {
public:
    void add(OptionsDataKit::OptionQuote quote);
    void setFailure(std::optional<OptionsDataKit::SQLiteDatabaseError> failure);
    // Calls answered so far, failures included.
    int callCount() const;

    QuoteResult<std::optional<OptionsDataKit::OptionQuote>> latestQuote(const OptionsDataKit::OptionContractKey& key,
                                                                        std::int64_t atOrBeforeMs) override;
    QuoteResult<std::vector<OptionsDataKit::OptionQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                                 std::int64_t toMs) override;

private:
    mutable std::mutex mutex_;
    // Per symbol, kept in time order (stable for equal times).
    std::map<std::string, std::vector<OptionsDataKit::OptionQuote>> bySymbol_;
    std::optional<OptionsDataKit::SQLiteDatabaseError> failure_;
    int calls_ = 0;
};

class InMemoryUnderlyingQuotes final : public UnderlyingQuoteSource {
public:
    // Kept under the quote's own symbol.
    void add(OptionsDataKit::UnderlyingQuote quote);
    void setFailure(std::optional<OptionsDataKit::SQLiteDatabaseError> failure);
    int callCount() const;

    QuoteResult<std::vector<OptionsDataKit::UnderlyingQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                                     std::int64_t toMs) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<OptionsDataKit::UnderlyingQuote>> bySymbol_;
    std::optional<OptionsDataKit::SQLiteDatabaseError> failure_;
    int calls_ = 0;
};

} // namespace BacktestKit
