// How a decoder reads members of type Clock::Instant. Each API or file states
// its strategy once in its DecoderOptions; a record never says how its dates
// are written.
//
// - iso8601: "yyyy-MM-ddTHH:mm:ss" plus "Z" or an offset; no fraction.
// - iso8601WithFractionalSeconds: the same with a required fraction of any
//   length (microseconds kept).
// - secondsSince1970, millisecondsSince1970: a JSON number, fraction allowed.
// - secondsSinceReferenceDate: a JSON number of seconds since 2001-01-01 UTC,
//   the form of the product's stored records and the default.
// - lenientCache: see LenientDate.h.
// - formatted: a DatePattern over a JSON string.
// - custom: a function of the decoder at the date's position.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/DatePattern.h"

#include <functional>
#include <optional>

namespace Coding {

class Decoder;

class DateDecodingStrategy {
public:
    enum class Kind {
        iso8601,
        iso8601WithFractionalSeconds,
        secondsSince1970,
        millisecondsSince1970,
        secondsSinceReferenceDate,
        lenientCache,
        formatted,
        custom,
    };

    // Reads the date at the decoder's position; on failure it reports through
    // the decoder (Decoder::fail...) and returns false.
    using Custom = std::function<bool(const Decoder& decoder, Clock::Instant& out)>;

    static DateDecodingStrategy iso8601() { return DateDecodingStrategy(Kind::iso8601); }
    static DateDecodingStrategy iso8601WithFractionalSeconds() {
        return DateDecodingStrategy(Kind::iso8601WithFractionalSeconds);
    }
    static DateDecodingStrategy secondsSince1970() { return DateDecodingStrategy(Kind::secondsSince1970); }
    static DateDecodingStrategy millisecondsSince1970() { return DateDecodingStrategy(Kind::millisecondsSince1970); }
    static DateDecodingStrategy secondsSinceReferenceDate() {
        return DateDecodingStrategy(Kind::secondsSinceReferenceDate);
    }
    static DateDecodingStrategy lenientCache() { return DateDecodingStrategy(Kind::lenientCache); }
    static DateDecodingStrategy formatted(DatePattern pattern) {
        DateDecodingStrategy strategy(Kind::formatted);
        strategy.pattern_ = std::move(pattern);
        return strategy;
    }
    static DateDecodingStrategy custom(Custom function) {
        DateDecodingStrategy strategy(Kind::custom);
        strategy.custom_ = std::move(function);
        return strategy;
    }

    Kind kind() const { return kind_; }
    // The pattern of a formatted strategy.
    const std::optional<DatePattern>& pattern() const { return pattern_; }
    // The function of a custom strategy.
    const Custom& customFunction() const { return custom_; }

private:
    explicit DateDecodingStrategy(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<DatePattern> pattern_;
    Custom custom_;
};

} // namespace Coding
