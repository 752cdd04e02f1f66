// A fixed date pattern for file stamps, CSV columns and the few APIs that send
// dates in their own shape: "yyyyMMdd", "yyyy-MM-dd HH:mm:ss", "MM/dd/yy".
//
// Fields: yyyy (four-digit year), yy (two-digit year, read as 20yy and written
// as the year's last two digits), MM, dd, HH (00-23), mm, ss and SSS
// (milliseconds). Each is exactly that many ASCII digits, in both directions,
// so "20240305" reads back without separators. Any other character is a
// literal; letters must be quoted ('T'), with '' standing for one quote. Other
// letter runs ("M", "EEE") are refused when the pattern is made, so a pattern
// never silently means something else.
//
// The pattern has a fixed offset from UTC in seconds; it never consults a time
// zone database or the process locale. Fields a pattern leaves out default to
// 1970-01-01 00:00:00.000. Parsing needs the whole text to match and every
// field to be a valid calendar value.
#pragma once

#include "platform/Clock/Instant.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coding {

class DatePattern {
public:
    enum class Error { unsupportedField, unterminatedQuote };

    static tl::expected<DatePattern, Error> make(std::string_view pattern, std::int32_t utcOffsetSeconds = 0);

    std::optional<Clock::Instant> parse(std::string_view text) const;
    std::string format(Clock::Instant instant) const;

    const std::string& pattern() const { return pattern_; }
    std::int32_t utcOffsetSeconds() const { return utcOffsetSeconds_; }

    bool operator==(const DatePattern&) const = default;

private:
    struct Token {
        enum class Kind { literal, year4, year2, month, day, hour, minute, second, millisecond };
        Kind kind = Kind::literal;
        std::string literal;
        bool operator==(const Token&) const = default;
    };

    DatePattern() = default;

    std::string pattern_;
    std::int32_t utcOffsetSeconds_ = 0;
    std::vector<Token> tokens_;
};

} // namespace Coding
