// The code filter of the digit entry: a numeric code of four, five or six
// digits keeps only the ASCII digits 0 to 9 of a text (letters, spaces,
// punctuation, signs and digits of other scripts are dropped) and at most as
// many of them as the length allows, the leading ones.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace PeloxPatternKit {

enum class DigitCodeLength { four = 4, five = 5, six = 6 };
inline constexpr std::array<DigitCodeLength, 3> allDigitCodeLengths{DigitCodeLength::four, DigitCodeLength::five,
                                                                     DigitCodeLength::six};

// 4, 5 or 6; any other count gives none.
std::optional<DigitCodeLength> digitCodeLength(int digits);
inline int digitCount(DigitCodeLength length) { return static_cast<int>(length); }

// `text` is UTF-8; every byte of a multi-byte character lies outside ASCII,
// so such characters are dropped whole.
std::string sanitizeDigitCode(std::string_view text, DigitCodeLength length);

} // namespace PeloxPatternKit
