// The market groups of the market-hours endpoints; the raw value is also the
// wire value and the member name of the market-hours answer.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <array>

namespace MeanReversionCore {

enum class MarketType { equity, option, bond, future, forex };

inline constexpr std::array<MarketType, 5> allMarketTypes{MarketType::equity, MarketType::option, MarketType::bond,
                                                          MarketType::future, MarketType::forex};

constexpr auto codingEnumeration(MarketType) {
    return Coding::stringEnumeration<MarketType>("MarketType", {{MarketType::equity, "equity"},
                                                                {MarketType::option, "option"},
                                                                {MarketType::bond, "bond"},
                                                                {MarketType::future, "future"},
                                                                {MarketType::forex, "forex"}});
}

} // namespace MeanReversionCore
