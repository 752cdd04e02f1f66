// Captured quotes held in memory, one class behind each quote-source
// interface: for tests, benchmarks and tools that have quotes at hand. Lookups
// follow the capture store's rules (exact contract, greatest time at or
// before, inclusive ranges, oldest first, insertion order among equal times).
// A failure can be set, which every later call reports, to exercise error
// paths. Thread-safe.
#pragma once

#include "backtest/options/CapturedQuotes.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace BacktestKit {

class InMemoryOptionQuotes final : public OptionQuoteSource {
public:
    void add(OptionQuote quote);
    void setFailure(std::optional<QuoteSourceError> failure);
    // Calls answered so far, failures included.
    int callCount() const;

    QuoteResult<std::optional<OptionQuote>> latestQuote(const OptionContractKey& key,
                                                        std::int64_t atOrBeforeMs) override;
    QuoteResult<std::vector<OptionQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                 std::int64_t toMs) override;

private:
    mutable std::mutex mutex_;
    // Per symbol, kept in time order (stable for equal times).
    std::map<std::string, std::vector<OptionQuote>> bySymbol_;
    std::optional<QuoteSourceError> failure_;
    int calls_ = 0;
};

class InMemoryUnderlyingQuotes final : public UnderlyingQuoteSource {
public:
    void add(const std::string& symbol, UnderlyingQuote quote);
    void setFailure(std::optional<QuoteSourceError> failure);
    int callCount() const;

    QuoteResult<std::vector<UnderlyingQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                     std::int64_t toMs) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<UnderlyingQuote>> bySymbol_;
    std::optional<QuoteSourceError> failure_;
    int calls_ = 0;
};

} // namespace BacktestKit
