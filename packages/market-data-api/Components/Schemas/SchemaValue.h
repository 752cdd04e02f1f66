// The rules every schema value of the market-data API keeps, in one place.
//
// A schema value is a plain struct whose members are all std::optional (absent
// is distinct from every present value) and whose field table lists them in
// declaration order with their JSON keys (Coding/Field.h). From that one table
// the coding layer derives:
// - decoding: a missing key or null leaves a member absent, unknown keys are
//   ignored, a value of the wrong kind, a number that does not fit its exact
//   width, an unlisted enumeration text or a date-time that is not ISO 8601
//   fails the whole body;
// - encoding: present members in table order, absent ones left out;
// - equality: member by member, texts by Unicode canonical equivalence
//   ("é" precomposed equals "e" and a combining accent), doubles by ==
//   (not-a-number unequal to itself, -0 equal to +0);
// - hashing: consistent with that equality.
//
// operator== below gives every schema value that equality, and hashValue and
// Hash the matching hash, so values can key hash containers.
#pragma once

#include "platform/Coding/Coding.h"

#include <cstddef>
#include <cstdint>

namespace SchwabMarketDataAPI {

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

// How the market-data client reads and writes date-times: ISO 8601 internet
// date-time to the second ("2024-03-05T14:30:00Z"); a text in another form
// fails with "Expected date string to be ISO8601-formatted.".
inline Coding::DecoderOptions decoderOptions() {
    return Coding::DecoderOptions{.dateStrategy = Coding::DateDecodingStrategy::iso8601()};
}
inline Coding::EncoderOptions encoderOptions() {
    return Coding::EncoderOptions{.dateStrategy = Coding::DateEncodingStrategy::iso8601()};
}

} // namespace SchwabMarketDataAPI

namespace SchwabMarketDataAPI::Components::Schemas {

template <Coding::Record T>
bool operator==(const T& a, const T& b) {
    return Coding::equal(a, b, textComparison);
}

} // namespace SchwabMarketDataAPI::Components::Schemas
