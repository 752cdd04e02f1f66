// What a quote lookup found: a stored quote (exact) or a blend of the two
// stored strikes around the requested one (interpolated), with how far in time
// and strike its sources lie from the request.
#pragma once

#include "options-data/OptionQuote.h"

#include "platform/Coding/Enumeration.h"

namespace OptionsDataKit {

enum class OptionQuoteLookupMethod { exact, interpolated };

constexpr auto codingEnumeration(OptionQuoteLookupMethod) {
    return Coding::stringEnumeration<OptionQuoteLookupMethod>(
        "OptionQuoteLookupMethod",
        {{OptionQuoteLookupMethod::exact, "exact"}, {OptionQuoteLookupMethod::interpolated, "interpolated"}});
}

struct OptionQuoteLookupResult {
    OptionQuote quote;
    // The largest distance in time of a source row from the request, seconds.
    double sourceDistanceSeconds = 0;
    // The largest distance in strike of a source row from the request, in
    // price units (dollars).
    double sourceDistanceStrike = 0;
    OptionQuoteLookupMethod method = OptionQuoteLookupMethod::exact;
};

} // namespace OptionsDataKit
