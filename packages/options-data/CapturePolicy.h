// What a capture run samples and how often. Every field is given when a policy
// is made; only the delta bounds are optional, and the delta test applies only
// when both are present. The options capture applies the policy; the store
// keeps it, as JSON, with each capture session.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace OptionsDataKit {

struct CapturePolicy {
    // Time between two samples, milliseconds.
    std::int64_t sampleIntervalMs = 0;
    // Days to expiration sampled, both bounds inclusive.
    std::int64_t dteMin = 0;
    std::int64_t dteMax = 0;
    // Largest distance of the strike from the underlying price, as a fraction
    // of that price (0.05 is five per cent), inclusive.
    double maxStrikeDistancePct = 0;
    // Absolute delta bounds, inclusive.
    std::optional<double> deltaMin;
    std::optional<double> deltaMax;
    std::int64_t maxStrikesPerExpiryPerRight = 0;
    // Always sample the contracts the user has traded.
    bool alwaysCaptureTradedContracts = false;

    static constexpr std::string_view codingTypeName = "CapturePolicy";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("sampleIntervalMs", &CapturePolicy::sampleIntervalMs),
        Coding::field("dteMin", &CapturePolicy::dteMin), Coding::field("dteMax", &CapturePolicy::dteMax),
        Coding::field("maxStrikeDistancePct", &CapturePolicy::maxStrikeDistancePct),
        Coding::field("deltaMin", &CapturePolicy::deltaMin), Coding::field("deltaMax", &CapturePolicy::deltaMax),
        Coding::field("maxStrikesPerExpiryPerRight", &CapturePolicy::maxStrikesPerExpiryPerRight),
        Coding::field("alwaysCaptureTradedContracts", &CapturePolicy::alwaysCaptureTradedContracts));
};

} // namespace OptionsDataKit
