// ISO 8601 internet date-times (RFC 3339 profile) as brokers and stored files
// write them: "yyyy-MM-ddTHH:mm:ss", an optional fraction of a second, and a
// zone that is "Z" or a numeric offset "+hh:mm" or "+hhmm". Upper-case "T" and
// "Z" only, no spaces, four-digit years, every field validated against the
// calendar. Fraction digits beyond the sixth are dropped (the instant keeps
// microseconds).
//
// Formatting writes UTC with "Z", either to the second or with exactly three
// fraction digits (milliseconds, truncated), for years 0000-9999.
#pragma once

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>
#include <string_view>

namespace Coding {

enum class FractionalSeconds { forbidden, required, allowed };

std::optional<Clock::Instant> parseIso8601(std::string_view text, FractionalSeconds fraction);

// A full date "yyyy-MM-dd" taken as midnight UTC.
std::optional<Clock::Instant> parseIso8601Date(std::string_view text);

std::optional<std::string> formatIso8601(Clock::Instant instant, bool withMilliseconds);

} // namespace Coding
