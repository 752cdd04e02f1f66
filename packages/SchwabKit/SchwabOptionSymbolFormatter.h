// The broker's 21-character option symbol, the key under which option quotes
// are streamed:
//   positions 1-6   root, upper-cased, padded right with spaces or cut to 6
//   7-12            expiration as yymmdd, the date taken in UTC
//   13              "C" for a call, "P" for a put
//   14-18           the strike's whole part (rounded down), at least five digits
//   19-21           the thousandths, rounded half away from zero, clamped to 0-999
// Example: root "xyz", 3 January 2025, put, strike 12.5 give "XYZ   250103P00012500".
// A whole part of 100000 or more is written in full, so the symbol grows.
// A strike that is not finite, negative, or whose whole part leaves the 64-bit
// range has no symbol.
#pragma once

#include "options-expression/OptionRecommendation.h"
#include "platform/Clock/Instant.h"

#include <optional>
#include <string>
#include <string_view>

namespace SchwabKit::SchwabOptionSymbolFormatter {

std::optional<std::string> format(std::string_view root, Clock::Instant expiration,
                                  OptionsExpressionKit::PutCallSide side, double strike);

} // namespace SchwabKit::SchwabOptionSymbolFormatter
