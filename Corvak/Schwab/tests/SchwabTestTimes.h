// The instants the Schwab tests share: the tests' start, and instants from
// ISO 8601 text.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Iso8601.h"

namespace SchwabTesting {

// Friday 14 June 2024, 16:00 UTC (12:00 in New York).
inline const Clock::Instant testStart = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

inline Clock::Instant iso(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

} // namespace SchwabTesting
