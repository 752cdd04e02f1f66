// The capture database behind the back-test's quote-source interfaces: each
// class forwards to one store of the capture store (OptionsQuoteStore,
// UnderlyingQuoteStore) and hands back its answers and its errors unchanged.
// The stores serialise their calls on their connection's queue, so these
// adapters keep no state and need no lock of their own.
#pragma once

#include "backtest/options/QuoteSources.h"

#include <memory>

namespace OptionsDataKit {
class OptionsQuoteStore;
class UnderlyingQuoteStore;
} // namespace OptionsDataKit

namespace BacktestKit {

class StoredOptionQuotes final : public OptionQuoteSource {
public:
    explicit StoredOptionQuotes(std::shared_ptr<OptionsDataKit::OptionsQuoteStore> store);

    QuoteResult<std::optional<OptionsDataKit::OptionQuote>> latestQuote(const OptionsDataKit::OptionContractKey& key,
                                                                        std::int64_t atOrBeforeMs) override;
    QuoteResult<std::vector<OptionsDataKit::OptionQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                                 std::int64_t toMs) override;

private:
    std::shared_ptr<OptionsDataKit::OptionsQuoteStore> store_;
};

class StoredUnderlyingQuotes final : public UnderlyingQuoteSource {
public:
    explicit StoredUnderlyingQuotes(std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> store);

    QuoteResult<std::vector<OptionsDataKit::UnderlyingQuote>> quotes(const std::string& symbol, std::int64_t fromMs,
                                                                     std::int64_t toMs) override;

private:
    std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> store_;
};

} // namespace BacktestKit
