// The forgiving date reader of the product's cache files, which over the years
// stored dates as epoch seconds, epoch milliseconds, numeric text and ISO 8601
// text. In order:
//
// - A number is seconds since 1970, or milliseconds when it is above
//   100,000,000,000 (a seconds count that large would lie past the year 5000).
// - Text is trimmed of white space and line ends; empty text fails. Text that
//   reads as a number is taken as that number, by the rule above.
// - Otherwise it is read as an ISO 8601 date-time in UTC ("2024-03-05T14:30:00
//   .123+0000", "...Z", with or without fractional seconds), and last as a
//   date "yyyy-MM-dd" at midnight UTC.
//
// Anything else fails with an error carrying the text that could not be read.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <tl/expected.hpp>

#include <string>
#include <string_view>

namespace Coding {

struct LenientDateError {
    // The text (or the number, as text) that is not a date.
    std::string text;

    bool operator==(const LenientDateError&) const = default;
};

tl::expected<Clock::Instant, LenientDateError> readLenientDate(std::string_view text);
tl::expected<Clock::Instant, LenientDateError> readLenientDate(double number);
// A JSON number or string as above; other kinds fail.
tl::expected<Clock::Instant, LenientDateError> readLenientDate(const Json& value);

} // namespace Coding
