// How much equity a trade may risk, the bounds of the contract count, and the
// reward-to-risk multiples of the breakout targets. The two amounts are exact
// decimals (0.005 stays five thousandths) written as plain JSON numbers.
//
// The bar back-test sizes a trade from its own starting equity times
// maxRiskPctPerTrade; the live simulation sizes from accountEquity and then
// applies the contract bounds. JSON: the four non-optional members are
// required; "minContracts" and "maxContracts" may be missing or null and are
// left out when absent.
#pragma once

#include "platform/Coding/Decimal.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace SignalKit {

// A decimal from its text, for defaults and presets written in the source.
Coding::Decimal decimalLiteral(std::string_view text);

struct RiskConfig {
    Coding::Decimal accountEquity = Coding::Decimal::fromInt64(100000);
    // A fraction: 0.005 is half a per cent.
    Coding::Decimal maxRiskPctPerTrade = decimalLiteral("0.005");
    std::optional<std::int32_t> minContracts;
    std::optional<std::int32_t> maxContracts;
    double target1RR = 1.0;
    double target2RR = 2.0;

    static const RiskConfig& defaultMVP();

    bool operator==(const RiskConfig&) const = default;

    using Self = RiskConfig;
    static constexpr std::string_view codingTypeName = "RiskConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("accountEquity", &Self::accountEquity),
        Coding::field("maxRiskPctPerTrade", &Self::maxRiskPctPerTrade),
        Coding::field("minContracts", &Self::minContracts), Coding::field("maxContracts", &Self::maxContracts),
        Coding::field("target1RR", &Self::target1RR), Coding::field("target2RR", &Self::target2RR));
};

} // namespace SignalKit
