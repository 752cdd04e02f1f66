/*
 * Supplies the labels, lookups, presets and custom JSON forms of the option expression settings.
 * Ranges travel as two-element arrays, and the weekday table goes through a private record with
 * text keys, since JSON object keys are strings. Both decoders check the whole input before they
 * assign the result, so a failed decode leaves the caller's object as it was. The presets are
 * statics built on first use and shared by reference.
 */
#include "signals/config/OptionExpressionConfig.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "signals/time/MarketTimeZone.h"

#include <charconv>
#include <string>
#include <vector>

namespace SignalKit {

std::string_view displayName(RiskProfile profile) {
    return profile == RiskProfile::aggressive ? "Aggressive" : "Safe";
}

std::string_view description(RiskProfile profile) {
    return profile == RiskProfile::aggressive ? "Slightly OTM delta for higher potential return"
                                              : "Slightly ITM/ATM delta for higher probability";
}

bool codingDecode(const Coding::Decoder& decoder, ClosedRange& out) {
    std::vector<double> bounds;
    if (!decoder.decode(bounds)) {
        return false;
    }
    if (bounds.size() != 2) {
        return decoder.failDataCorrupted("A closed range needs exactly two bounds, [lower, upper].");
    }
    // Equal bounds pass, so [0.5, 0.5] is a valid single-point range, while [0.6, 0.4] fails.
    if (bounds[0] > bounds[1]) {
        return decoder.failDataCorrupted("Range requires lowerBound <= upperBound.");
    }
    out = ClosedRange{bounds[0], bounds[1]};
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const ClosedRange& value) {
    return encoder.encode(std::vector<double>{value.lower, value.upper});
}

const DeltaTargets& DeltaTargets::defaultMVP() {
    static const DeltaTargets value{};
    return value;
}

// A weekday without an entry gives an empty set, not an error. The days are copied before 0 is
// removed, so the policy itself never changes: {0, 1} with allow0DTE false returns {1}, and {0}
// returns an empty set.
std::set<std::int32_t> DTEPolicy::preferredDTEs(int weekday, bool allow0DTE) const {
    const auto entry = preferredDTEByWeekday.find(weekday);
    if (entry == preferredDTEByWeekday.end()) {
        return {};
    }
    auto days = entry->second;
    if (!allow0DTE) {
        days.erase(0);
    }
    return days;
}

std::set<std::int32_t> DTEPolicy::preferredDTEs(Clock::Instant date, const MarketTimeZone& zone,
                                                bool allow0DTE) const {
    // The zone decides which weekday the instant falls on, so one instant can select different
    // entries in different zones.
    return preferredDTEs(zone.weekday(date), allow0DTE);
}

const DTEPolicy& DTEPolicy::defaultMVP() {
    static const DTEPolicy value{};
    return value;
}

namespace {

struct DTEPolicyRecord {
    std::map<std::string, std::vector<std::int32_t>> preferredDTEByWeekday;
    static constexpr std::string_view codingTypeName = "DTEPolicy";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("preferredDTEByWeekday", &DTEPolicyRecord::preferredDTEByWeekday));
};

std::optional<std::int32_t> parseWeekdayKey(const std::string& key) {
    std::int32_t value = 0;
    const char* first = key.data();
    const char* last = key.data() + key.size();
    const auto result = std::from_chars(first, last, value);
    // The whole key must be a number that fits 32 bits: "2" passes, while "", "2x", " 2" and "+2"
    // fail. The weekday's range is not checked, so "-1" and "9" pass too.
    if (key.empty() || result.ec != std::errc{} || result.ptr != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool codingDecode(const Coding::Decoder& decoder, DTEPolicy& out) {
    DTEPolicyRecord record;
    if (!decoder.decode(record)) {
        return false;
    }
    DTEPolicy policy;
    // Removes any entries a new policy starts with, so that weekdays left out of the JSON stay
    // absent instead of keeping defaults.
    policy.preferredDTEByWeekday.clear();
    for (const auto& [key, days] : record.preferredDTEByWeekday) {
        const auto weekday = parseWeekdayKey(key);
        if (!weekday) {
            return decoder.failDataCorrupted("The weekday key \"" + key +
                                             "\" of preferredDTEByWeekday is not an integer.");
        }
        // Inserts rather than assigns because different keys can give the same number: "2" with
        // [0, 1] and "02" with [1, 3] merge into {0, 1, 3}.
        policy.preferredDTEByWeekday[*weekday].insert(days.begin(), days.end());
    }
    out = std::move(policy);
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const DTEPolicy& value) {
    DTEPolicyRecord record;
    for (const auto& [weekday, days] : value.preferredDTEByWeekday) {
        // The set hands over its days in ascending order without repeats, so the written array may
        // differ from the one that was read.
        record.preferredDTEByWeekday[std::to_string(weekday)] = std::vector<std::int32_t>(days.begin(), days.end());
    }
    return encoder.encode(record);
}

const ScoringWeights& ScoringWeights::defaultMVP() {
    static const ScoringWeights value{};
    return value;
}

const ScoringWeights& ScoringWeights::highLiquidity() {
    // The weights are matched to members by position, so their order here matters.
    static const ScoringWeights value{0.30, 0.25, 0.30, 0.10, -0.10};
    return value;
}

const ScoringWeights& ScoringWeights::lowLiquidity() {
    static const ScoringWeights value{0.55, 0.10, 0.20, 0.10, -0.20};
    return value;
}

const OptionExpressionConfig& OptionExpressionConfig::defaultMVP() {
    static const OptionExpressionConfig value{};
    return value;
}

} // namespace SignalKit
