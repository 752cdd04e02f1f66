// A realistic option chain for benchmarks: an index ETF with 8 expirations and
// 200 strikes around the underlying's price, a call and a put at every strike,
// every member of every contract filled (several MB of JSON). The numbers
// come from a fixed seed, so every run decodes the same bytes.
#pragma once

#include "market-data-api/Components/Schemas/OptionChain.h"

#include <cstddef>
#include <string>

namespace MarketDataBench {

inline constexpr std::size_t expirationCount = 8;
inline constexpr std::size_t strikeCount = 200;
inline constexpr std::size_t contractCount = expirationCount * strikeCount * 2;

SchwabMarketDataAPI::Components::Schemas::OptionChain makeOptionChain();

// The chain's JSON as the broker writes it.
std::string optionChainJson();

std::size_t countContracts(const SchwabMarketDataAPI::Components::Schemas::OptionChain& chain);

} // namespace MarketDataBench
