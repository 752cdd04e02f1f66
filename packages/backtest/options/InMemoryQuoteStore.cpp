#include "backtest/options/InMemoryQuoteStore.h"

#include <algorithm>

namespace BacktestKit {

using OptionsDataKit::OptionContractKey;
using OptionsDataKit::OptionQuote;
using OptionsDataKit::SQLiteDatabaseError;
using OptionsDataKit::UnderlyingQuote;

namespace {

// Inserts after every quote of the same or an earlier time, first removing a
// quote of the same identity and time (the store's INSERT OR REPLACE).
template <typename Quote, typename SameIdentity>
void replaceOrInsert(std::vector<Quote>& quotes, Quote quote, SameIdentity sameIdentity) {
    std::erase_if(quotes, [&](const Quote& kept) { return kept.ts == quote.ts && sameIdentity(kept, quote); });
    const auto position = std::upper_bound(quotes.begin(), quotes.end(), quote.ts,
                                           [](std::int64_t ts, const Quote& other) { return ts < other.ts; });
    quotes.insert(position, std::move(quote));
}

template <typename Quote>
std::vector<Quote> inRange(const std::vector<Quote>& quotes, std::int64_t fromMs, std::int64_t toMs) {
    std::vector<Quote> result;
    for (const auto& quote : quotes) {
        if (fromMs <= quote.ts && quote.ts <= toMs) {
            result.push_back(quote);
        }
    }
    return result;
}

} // namespace

void InMemoryOptionQuotes::add(OptionQuote quote) {
    const std::lock_guard lock(mutex_);
    auto& quotes = bySymbol_[quote.key.symbol];
    replaceOrInsert(quotes, quote.withDerivedMark(),
                    [](const OptionQuote& a, const OptionQuote& b) { return a.key == b.key; });
}

void InMemoryOptionQuotes::setFailure(std::optional<SQLiteDatabaseError> failure) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
}

int InMemoryOptionQuotes::callCount() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

QuoteResult<std::optional<OptionQuote>> InMemoryOptionQuotes::latestQuote(const OptionContractKey& key,
                                                                          std::int64_t atOrBeforeMs) {
    const std::lock_guard lock(mutex_);
    ++calls_;
    if (failure_) {
        return tl::unexpected(*failure_);
    }
    const auto found = bySymbol_.find(key.symbol);
    if (found == bySymbol_.end()) {
        return std::optional<OptionQuote>();
    }
    std::optional<OptionQuote> latest;
    for (const auto& quote : found->second) {
        if (quote.ts > atOrBeforeMs) {
            break;
        }
        if (quote.key == key) {
            latest = quote;
        }
    }
    return latest;
}

QuoteResult<std::vector<OptionQuote>> InMemoryOptionQuotes::quotes(const std::string& symbol, std::int64_t fromMs,
                                                                   std::int64_t toMs) {
    const std::lock_guard lock(mutex_);
    ++calls_;
    if (failure_) {
        return tl::unexpected(*failure_);
    }
    const auto found = bySymbol_.find(symbol);
    if (found == bySymbol_.end()) {
        return std::vector<OptionQuote>();
    }
    return inRange(found->second, fromMs, toMs);
}

void InMemoryUnderlyingQuotes::add(UnderlyingQuote quote) {
    const std::lock_guard lock(mutex_);
    auto& quotes = bySymbol_[quote.symbol];
    replaceOrInsert(quotes, std::move(quote), [](const UnderlyingQuote&, const UnderlyingQuote&) { return true; });
}

void InMemoryUnderlyingQuotes::setFailure(std::optional<SQLiteDatabaseError> failure) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
}

int InMemoryUnderlyingQuotes::callCount() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

QuoteResult<std::vector<UnderlyingQuote>> InMemoryUnderlyingQuotes::quotes(const std::string& symbol,
                                                                           std::int64_t fromMs, std::int64_t toMs) {
    const std::lock_guard lock(mutex_);
    ++calls_;
    if (failure_) {
        return tl::unexpected(*failure_);
    }
    const auto found = bySymbol_.find(symbol);
    if (found == bySymbol_.end()) {
        return std::vector<UnderlyingQuote>();
    }
    return inRange(found->second, fromMs, toMs);
}

} // namespace BacktestKit
