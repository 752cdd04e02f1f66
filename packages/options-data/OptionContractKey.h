// The identity of an option contract in the capture store, and its right.
//
// OptionRight keeps its stored text, "C" or "P", case-sensitive. A key is a
// plain value: it neither validates nor normalizes its fields (the symbol's
// case, a real calendar date, a positive strike are the producer's concern),
// and compares and hashes field by field in the order symbol, expiry, right,
// strike, so keys serve as set members and map keys. The strike is held only
// in thousandths; readers divide by 1000 to get a price back.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Hashing.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

namespace OptionsDataKit {

enum class OptionRight { call, put };

constexpr auto codingEnumeration(OptionRight) {
    return Coding::stringEnumeration<OptionRight>("OptionRight", {{OptionRight::call, "C"}, {OptionRight::put, "P"}});
}

struct OptionContractKey {
    std::string symbol;
    // The expiration date as year × 10000 + month × 100 + day.
    std::int64_t expiryYYYYMMDD = 0;
    OptionRight right = OptionRight::call;
    // The strike price times 1000.
    std::int64_t strikeX1000 = 0;

    auto operator<=>(const OptionContractKey&) const = default;

    static constexpr std::string_view codingTypeName = "OptionContractKey";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &OptionContractKey::symbol),
        Coding::field("expiryYYYYMMDD", &OptionContractKey::expiryYYYYMMDD),
        Coding::field("right", &OptionContractKey::right),
        Coding::field("strikeX1000", &OptionContractKey::strikeX1000));
};

// The stored text of a right, "C" or "P".
constexpr std::string_view rightText(OptionRight right) {
    return right == OptionRight::put ? "P" : "C";
}

} // namespace OptionsDataKit

template <>
struct std::hash<OptionsDataKit::OptionContractKey> {
    std::size_t operator()(const OptionsDataKit::OptionContractKey& key) const noexcept {
        return static_cast<std::size_t>(Coding::hashValue(key));
    }
};
