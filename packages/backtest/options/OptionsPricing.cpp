#include "backtest/options/OptionsPricing.h"

#include <algorithm>

namespace BacktestKit::OptionsPricing {

using OptionsDataKit::OptionQuote;

std::optional<double> fillPrice(const OptionQuote& quote, FillSide side, std::int32_t slippageBps,
                                bool useMarkFallback) {
    const auto& preferred = side == FillSide::buy ? quote.ask : quote.bid;
    const auto& other = side == FillSide::buy ? quote.bid : quote.ask;
    std::optional<double> price = preferred;
    if (!price && useMarkFallback && quote.mark) {
        price = quote.mark;
    }
    if (!price) {
        price = other;
    }
    if (!price || !(*price > 0)) {
        return std::nullopt;
    }
    const double slip = *price * static_cast<double>(slippageBps) / 10000.0;
    return side == FillSide::buy ? *price + slip : std::max(*price - slip, 0.0);
}

std::optional<double> debitSpreadEntry(const OptionQuote& longLeg, const OptionQuote& shortLeg,
                                       std::int32_t slippageBps, bool useMarkFallback) {
    const auto bought = fillPrice(longLeg, FillSide::buy, slippageBps, useMarkFallback);
    if (!bought) {
        return std::nullopt;
    }
    const auto sold = fillPrice(shortLeg, FillSide::sell, slippageBps, useMarkFallback);
    if (!sold) {
        return std::nullopt;
    }
    return std::max(*bought - *sold, 0.0);
}

std::optional<double> debitSpreadExit(const OptionQuote& longLeg, const OptionQuote& shortLeg,
                                      std::int32_t slippageBps, bool useMarkFallback) {
    const auto sold = fillPrice(longLeg, FillSide::sell, slippageBps, useMarkFallback);
    if (!sold) {
        return std::nullopt;
    }
    const auto bought = fillPrice(shortLeg, FillSide::buy, slippageBps, useMarkFallback);
    if (!bought) {
        return std::nullopt;
    }
    return std::max(*sold - *bought, 0.0);
}

} // namespace BacktestKit::OptionsPricing
