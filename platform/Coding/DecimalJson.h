// How a Decimal lives inside a Json value. A decimal that an int64, a uint64 or
// a double holds exactly (the double's shortest text reads back as the same
// decimal) becomes that ordinary JSON number, so other code sees a plain
// number. Any other decimal ("12345678901234567890.5") is kept as its exact
// text in a binary value with a subtype of our own; the JSON writer of this
// library writes that text as a bare number, and decoding a Decimal reads it
// back exactly. nlohmann's own dump() does not know the subtype, so such values
// must be written with writeJson.
#pragma once

#include "platform/Coding/Decimal.h"
#include "platform/Coding/Json.h"

#include <optional>
#include <string_view>

namespace Coding {

Json decimalToJson(const Decimal& value);

// The decimal of any JSON number (integers exactly, doubles through their
// shortest text) or of a decimal text value; empty for anything else.
std::optional<Decimal> decimalFromJson(const Json& value);

namespace detail {

inline constexpr std::uint64_t decimalTextSubtype = 0x436f7276'616b4443ULL;

bool isDecimalText(const Json& value);
// The number text of a decimal text value.
std::string_view decimalText(const Json& value);

} // namespace detail

} // namespace Coding
