// The fill rules of the options back-test, for one quote and for a debit
// spread. A buy takes the ask, a sell the bid; when that side is missing the
// mark serves if useMarkFallback is set, else the other side. A chosen price
// that is not above 0 gives no fill (the next field is not tried). Slippage of
// n basis points is added to a buy and taken off a sell (never below 0).
//
// A debit spread's entry is the long leg's buy fill minus the short leg's sell
// fill; its exit the long leg's sell fill minus the short leg's buy fill; both
// at least 0, and none when a leg has no fill.
#pragma once

#include "options-data/OptionQuote.h"

#include <cstdint>
#include <optional>

namespace BacktestKit {

struct OptionsFillRules {
    std::int32_t slippageBps = 0;
    bool useMarkFallback = false;
    bool operator==(const OptionsFillRules&) const = default;
};

enum class FillSide { buy, sell };

namespace OptionsPricing {

std::optional<double> fillPrice(const OptionsDataKit::OptionQuote& quote, FillSide side, std::int32_t slippageBps,
                                bool useMarkFallback);
std::optional<double> debitSpreadEntry(const OptionsDataKit::OptionQuote& longLeg,
                                       const OptionsDataKit::OptionQuote& shortLeg, std::int32_t slippageBps,
                                       bool useMarkFallback);
std::optional<double> debitSpreadExit(const OptionsDataKit::OptionQuote& longLeg,
                                      const OptionsDataKit::OptionQuote& shortLeg, std::int32_t slippageBps,
                                      bool useMarkFallback);

} // namespace OptionsPricing

} // namespace BacktestKit
