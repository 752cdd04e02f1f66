// The settings that steer turning a trade signal into one option contract:
// the two risk profiles, the absolute-delta band each aims at, the preferred
// days to expiry per weekday, the weights of a contract's score, and the
// contract constraints per strategy.
//
// JSON of every type here requires every member: a missing or null member, a
// wrong kind, an unknown raw value, a range whose lower bound exceeds its
// upper bound, or a weekday key that is not an integer fails the decode.
// Ranges are two-element arrays [lower, upper]; the DTE map is an object
// keyed by the weekday number in decimal whose values are arrays of integers
// (any order, repeats collapse; written ascending).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SignalKit {

class MarketTimeZone;

enum class RiskProfile { safe, aggressive };

constexpr auto codingEnumeration(RiskProfile) {
    return Coding::stringEnumeration<RiskProfile>("RiskProfile",
                                                  {{RiskProfile::safe, "safe"}, {RiskProfile::aggressive, "aggressive"}});
}

// "Safe", "Aggressive".
std::string_view displayName(RiskProfile profile);
// "Slightly ITM/ATM delta for higher probability", "Slightly OTM delta for higher potential return".
std::string_view description(RiskProfile profile);

// A closed range [lower, upper] of doubles.
struct ClosedRange {
    double lower = 0;
    double upper = 0;

    constexpr double midpoint() const { return (lower + upper) / 2; }
    constexpr bool contains(double value) const { return lower <= value && value <= upper; }

    bool operator==(const ClosedRange&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, ClosedRange& out);
    friend bool codingEncode(Coding::Encoder& encoder, const ClosedRange& value);
};

struct DeltaTargets {
    ClosedRange safeAbsDeltaRange{0.45, 0.60};
    ClosedRange aggressiveAbsDeltaRange{0.30, 0.45};

    const ClosedRange& deltaRange(RiskProfile profile) const {
        return profile == RiskProfile::aggressive ? aggressiveAbsDeltaRange : safeAbsDeltaRange;
    }
    double targetAbsDelta(RiskProfile profile) const { return deltaRange(profile).midpoint(); }

    static const DeltaTargets& defaultMVP();

    bool operator==(const DeltaTargets&) const = default;

    static constexpr std::string_view codingTypeName = "DeltaTargets";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("safeAbsDeltaRange", &DeltaTargets::safeAbsDeltaRange),
                       Coding::field("aggressiveAbsDeltaRange", &DeltaTargets::aggressiveAbsDeltaRange));
};

struct DTEPolicy {
    // Weekday number (1 Sunday … 7 Saturday) to the preferred days to expiry.
    std::map<std::int32_t, std::set<std::int32_t>> preferredDTEByWeekday{
        {1, {1, 2, 3}}, {2, {1, 2, 3}}, {3, {1, 2, 3}}, {4, {1, 2, 3}}, {5, {1}}, {6, {7}}, {7, {1, 2, 3}}};

    // The preferred set for the date's weekday in the given zone; a weekday
    // without an entry gives the empty set; 0 is removed unless allow0DTE.
    std::set<std::int32_t> preferredDTEs(Clock::Instant date, const MarketTimeZone& zone, bool allow0DTE) const;
    std::set<std::int32_t> preferredDTEs(int weekday, bool allow0DTE) const;

    static const DTEPolicy& defaultMVP();

    bool operator==(const DTEPolicy&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, DTEPolicy& out);
    friend bool codingEncode(Coding::Encoder& encoder, const DTEPolicy& value);
};

struct ScoringWeights {
    double liquidity = 0.45;
    double flow = 0.15;
    double deltaFit = 0.25;
    double dteFit = 0.10;
    // Negative in every preset: it lowers the score of an extreme delta.
    double extremeDeltaPenalty = -0.15;

    static const ScoringWeights& defaultMVP();
    static const ScoringWeights& highLiquidity();
    static const ScoringWeights& lowLiquidity();

    bool operator==(const ScoringWeights&) const = default;

    using Self = ScoringWeights;
    static constexpr std::string_view codingTypeName = "ScoringWeights";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("liquidity", &Self::liquidity), Coding::field("flow", &Self::flow),
        Coding::field("deltaFit", &Self::deltaFit), Coding::field("dteFit", &Self::dteFit),
        Coding::field("extremeDeltaPenalty", &Self::extremeDeltaPenalty));
};

// Readers expect deltaMin <= deltaMax and dteMin <= dteMax; the type does not
// check, and readers treat an inverted range as matching nothing.
struct OptionConstraintPreset {
    bool preferITM = false;
    double deltaMin = 0;
    double deltaMax = 0;
    std::int32_t dteMin = 0;
    std::int32_t dteMax = 0;

    bool operator==(const OptionConstraintPreset&) const = default;

    using Self = OptionConstraintPreset;
    static constexpr std::string_view codingTypeName = "OptionConstraintPreset";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("preferITM", &Self::preferITM), Coding::field("deltaMin", &Self::deltaMin),
        Coding::field("deltaMax", &Self::deltaMax), Coding::field("dteMin", &Self::dteMin),
        Coding::field("dteMax", &Self::dteMax));
};

struct OptionExpressionConfig {
    RiskProfile defaultRiskProfile = RiskProfile::safe;
    OptionConstraintPreset breakout{true, 0.45, 0.65, 0, 14};
    OptionConstraintPreset meanReversion{true, 0.45, 0.60, 3, 21};
    // Carried with a mean-reversion signal's constraints; the single-contract
    // picker does not change its choice for it.
    bool useDebitSpreadsForMeanReversion = false;

    static const OptionExpressionConfig& defaultMVP();

    bool operator==(const OptionExpressionConfig&) const = default;

    using Self = OptionExpressionConfig;
    static constexpr std::string_view codingTypeName = "OptionExpressionConfig";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("defaultRiskProfile", &Self::defaultRiskProfile),
                       Coding::field("breakout", &Self::breakout), Coding::field("meanReversion", &Self::meanReversion),
                       Coding::field("useDebitSpreadsForMeanReversion", &Self::useDebitSpreadsForMeanReversion));
};

} // namespace SignalKit
