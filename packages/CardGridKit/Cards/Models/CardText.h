// Plain text helpers of the card records: UTF-8 strings, character by
// character (code points), and integers written without grouping, as the
// cards' verbatim badge and footer strings are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CardGridCards {

// The first code point of `text` (empty for empty text).
std::string firstCharacter(std::string_view text);
// ASCII and Latin-1/Latin Extended-A letters in capitals; "ß" becomes "SS".
std::string upperCased(std::string_view text);
// A plain integer: "-3", "1234".
std::string plainInteger(std::int64_t value);
// Joins the parts with `separator`.
std::string joined(const std::vector<std::string>& parts, std::string_view separator);

// " · ": the separator of footer parts.
inline constexpr std::string_view middleDotSeparator = " \u00B7 ";

} // namespace CardGridCards
