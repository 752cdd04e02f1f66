#include "backtest/options/StoredQuoteSources.h"

#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"

namespace BacktestKit {

StoredOptionQuotes::StoredOptionQuotes(std::shared_ptr<OptionsDataKit::OptionsQuoteStore> store)
    : store_(std::move(store)) {}

QuoteResult<std::optional<OptionsDataKit::OptionQuote>> StoredOptionQuotes::latestQuote(
    const OptionsDataKit::OptionContractKey& key, std::int64_t atOrBeforeMs) {
    return store_->latestQuote(key, atOrBeforeMs);
}

QuoteResult<std::vector<OptionsDataKit::OptionQuote>> StoredOptionQuotes::quotes(const std::string& symbol,
                                                                                 std::int64_t fromMs,
                                                                                 std::int64_t toMs) {
    return store_->quotes(std::string_view(symbol), fromMs, toMs);
}

StoredUnderlyingQuotes::StoredUnderlyingQuotes(std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> store)
    : store_(std::move(store)) {}

QuoteResult<std::vector<OptionsDataKit::UnderlyingQuote>> StoredUnderlyingQuotes::quotes(const std::string& symbol,
                                                                                         std::int64_t fromMs,
                                                                                         std::int64_t toMs) {
    return store_->quotes(std::string_view(symbol), fromMs, toMs);
}

} // namespace BacktestKit
