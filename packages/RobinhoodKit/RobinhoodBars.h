// Price bars in a tool result. The historicals tools answer in several shapes:
// an array of bar objects at the top, an array under a member, one array per
// ticker under the ticker as key, or arrays inside per-symbol objects; the
// price, volume and time fields are spelled in several ways and times come as
// ISO dates, calendar days, epoch seconds or epoch milliseconds. series() finds
// every run of bars, reads each into one uniform Bar and returns the runs with
// the symbol they belong to when it can be told. Every function is pure.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace date {
class time_zone;
}

namespace RobinhoodKit::RobinhoodBars {

struct Bar {
    Clock::Instant time;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    std::optional<double> volume;

    bool operator==(const Bar&) const = default;
};

struct Series {
    std::optional<std::string> symbol;
    // At least one bar, oldest first.
    std::vector<Bar> bars;

    bool operator==(const Series&) const = default;
    // The symbol, or the empty text.
    std::string identity() const { return symbol.value_or(std::string()); }
};

// The deepest level examined; the value itself is level 0.
inline constexpr int maximumDepth = 5;

std::vector<Series> series(const RobinhoodValue& value, const date::time_zone* zone = nullptr);

// One bar from an object, or nothing without a close or a time.
std::optional<Bar> bar(const RobinhoodValue::Object& object, const date::time_zone* zone = nullptr);

// The first member (storage order) whose lower-cased key is in `keys` and whose
// value is a number or a text reading whole as one (commas removed).
std::optional<double> number(const std::vector<std::string_view>& keys, const RobinhoodValue::Object& object);

std::optional<Clock::Instant> time(const RobinhoodValue::Object& object, const date::time_zone* zone = nullptr);

// ISO 8601 with or without fractional seconds, else a calendar day
// (year-MM-dd) taken as the start of that day in `zone` (the system's when null).
std::optional<Clock::Instant> parseDate(std::string_view text, const date::time_zone* zone = nullptr);

// A member key that names a ticker: 1 to 10 characters, upper case, letters, "." and "-" only.
bool looksLikeTicker(std::string_view key);

} // namespace RobinhoodKit::RobinhoodBars
