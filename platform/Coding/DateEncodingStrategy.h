// How an encoder writes members of type Clock::Instant; the mirror of
// DateDecodingStrategy.
//
// - iso8601: UTC "yyyy-MM-ddTHH:mm:ssZ" (the fraction of a second dropped).
// - iso8601WithFractionalSeconds: UTC "yyyy-MM-ddTHH:mm:ss.SSSZ".
// - secondsSince1970, millisecondsSince1970, secondsSinceReferenceDate: a JSON
//   double (the default is seconds since 2001-01-01, as stored records use).
// - formatted: a DatePattern's text.
// - custom: a function writing through the encoder at the date's position.
//
// A date outside the years 0000-9999 has no ISO 8601 form and fails to encode.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/DatePattern.h"

#include <functional>
#include <optional>

namespace Coding {

class Encoder;

class DateEncodingStrategy {
public:
    enum class Kind {
        iso8601,
        iso8601WithFractionalSeconds,
        secondsSince1970,
        millisecondsSince1970,
        secondsSinceReferenceDate,
        formatted,
        custom,
    };

    // Writes the date at the encoder's position; on failure it reports through
    // Encoder::fail and returns false.
    using Custom = std::function<bool(Encoder& encoder, Clock::Instant value)>;

    static DateEncodingStrategy iso8601() { return DateEncodingStrategy(Kind::iso8601); }
    static DateEncodingStrategy iso8601WithFractionalSeconds() {
        return DateEncodingStrategy(Kind::iso8601WithFractionalSeconds);
    }
    static DateEncodingStrategy secondsSince1970() { return DateEncodingStrategy(Kind::secondsSince1970); }
    static DateEncodingStrategy millisecondsSince1970() { return DateEncodingStrategy(Kind::millisecondsSince1970); }
    static DateEncodingStrategy secondsSinceReferenceDate() {
        return DateEncodingStrategy(Kind::secondsSinceReferenceDate);
    }
    static DateEncodingStrategy formatted(DatePattern pattern) {
        DateEncodingStrategy strategy(Kind::formatted);
        strategy.pattern_ = std::move(pattern);
        return strategy;
    }
    static DateEncodingStrategy custom(Custom function) {
        DateEncodingStrategy strategy(Kind::custom);
        strategy.custom_ = std::move(function);
        return strategy;
    }

    Kind kind() const { return kind_; }
    const std::optional<DatePattern>& pattern() const { return pattern_; }
    const Custom& customFunction() const { return custom_; }

private:
    explicit DateEncodingStrategy(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<DatePattern> pattern_;
    Custom custom_;
};

} // namespace Coding
