/*
 * Writes a double as fixed-point text through std::to_chars, which ignores the locale, after
 * answering not-a-number and infinity itself.
 */
#include "MeanReversionCore/text/FixedText.h"

#include <charconv>
#include <cmath>

namespace MeanReversionCore {

std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // The largest double has 309 integer digits, leaving room for sign, point and 89 decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        return "nan";
    }
    return std::string(buffer, result.ptr);
}

} // namespace MeanReversionCore
