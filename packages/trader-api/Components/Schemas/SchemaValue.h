// The rules every schema value of the trader API keeps, in one place.
//
// A schema value is a plain struct whose members are std::optional unless the
// API requires them (only the base instruments' assetType), with a field table
// listing them in declaration order with their JSON keys (Coding/Field.h;
// "_type" has the key "type"). From that table the coding layer derives
// decoding (missing key or null is absent, unknown keys ignored, a wrong kind,
// an integer that does not fit its width, an unlisted enumeration text or a
// date-time that does not parse fails the whole body), encoding (present
// members only), equality (member by member, texts by canonical equivalence,
// doubles by ==, so 0 equals -0) and hashing consistent with that equality.
// Whole orders and transactions are de-duplicated by them.
#pragma once

#include "platform/Coding/Coding.h"

#include <cstddef>
#include <cstdint>

namespace SchwabTraderAPI {

inline constexpr Coding::TextComparison textComparison = Coding::TextComparison::canonical;

template <typename T>
bool equal(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

template <typename T>
std::uint64_t hashValue(const T& value) {
    return Coding::hashValue(value, textComparison);
}

struct Hash {
    template <typename T>
    std::size_t operator()(const T& value) const {
        return static_cast<std::size_t>(hashValue(value));
    }
};

// How the trader client reads date-times: ISO 8601 internet date-times with
// the zone as "Z", "+00:00" or "+0000" (any offset in those forms), with or
// without a fraction of a second, as the broker sends them; anything else
// fails with "Expected date string to be ISO8601-formatted.". Dates are
// written in UTC, to the second ("2024-03-05T14:30:00Z") unless they carry a
// fraction, which is written too ("2024-03-05T14:30:00.123Z"), so nothing read
// is lost when a value is written back.
Coding::DecoderOptions decoderOptions();
Coding::EncoderOptions encoderOptions();

} // namespace SchwabTraderAPI

namespace SchwabTraderAPI::Components::Schemas {

template <Coding::Record T>
bool operator==(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

} // namespace SchwabTraderAPI::Components::Schemas
