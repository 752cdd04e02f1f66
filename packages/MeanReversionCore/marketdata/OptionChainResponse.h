// One option chain for one underlying. The expiration maps go from an
// expiration key to a strike key to the contracts under that strike, in answer
// order; keys stay as sent. An absent map is distinct from an empty one.
#pragma once

#include "MeanReversionCore/marketdata/OptionContractResponse.h"
#include "MeanReversionCore/marketdata/UnderlyingQuote.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace MeanReversionCore {

using ExpirationDateMap = std::map<std::string, std::map<std::string, std::vector<OptionContractResponse>>>;

struct OptionChainResponse {
    std::string symbol;
    std::string status;
    std::optional<UnderlyingQuote> underlying;
    std::string strategy;
    std::optional<double> interval;
    bool isDelayed = false;
    bool isIndex = false;
    std::optional<double> interestRate;
    double underlyingPrice = 0;
    std::optional<double> volatility;
    std::optional<std::int64_t> daysToExpiration;
    std::optional<std::int64_t> numberOfContracts;
    std::optional<ExpirationDateMap> putExpDateMap;
    std::optional<ExpirationDateMap> callExpDateMap;

    using C = OptionChainResponse;
    static constexpr std::string_view codingTypeName = "OptionChainResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &C::symbol), Coding::field("status", &C::status),
        Coding::field("underlying", &C::underlying), Coding::field("strategy", &C::strategy),
        Coding::field("interval", &C::interval), Coding::field("isDelayed", &C::isDelayed),
        Coding::field("isIndex", &C::isIndex), Coding::field("interestRate", &C::interestRate),
        Coding::field("underlyingPrice", &C::underlyingPrice), Coding::field("volatility", &C::volatility),
        Coding::field("daysToExpiration", &C::daysToExpiration),
        Coding::field("numberOfContracts", &C::numberOfContracts), Coding::field("putExpDateMap", &C::putExpDateMap),
        Coding::field("callExpDateMap", &C::callExpDateMap));
};

} // namespace MeanReversionCore
