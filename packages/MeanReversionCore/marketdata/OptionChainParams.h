// The parameters of an option-chain request. A plain value with no JSON form.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"

#include <cstdint>
#include <optional>

namespace MeanReversionCore {

struct OptionChainParams {
    // Has `all` besides the two kinds of OptionType, because a request can span both while a
    // contract is one or the other.
    enum class ContractType { call, put, all };

    ContractType contractType = ContractType::all;
    // Empty means the parameter is not set, which is distinct from 0; the other optionals follow
    // the same rule.
    std::optional<std::int64_t> strikeCount;
    bool includeUnderlyingQuote = true;
    std::optional<Clock::Instant> fromDate;
    std::optional<Clock::Instant> toDate;
    std::optional<double> strikePrice;

    // Memberwise: an empty optional equals only another empty one.
    bool operator==(const OptionChainParams&) const = default;
};

constexpr auto codingEnumeration(OptionChainParams::ContractType) {
    using Type = OptionChainParams::ContractType;
    return Coding::stringEnumeration<Type>("ContractType",
                                           {{Type::call, "CALL"}, {Type::put, "PUT"}, {Type::all, "ALL"}});
}

} // namespace MeanReversionCore
