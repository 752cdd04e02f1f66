/*
 * Maps a digit count to a code length and filters text down to a code of at most that length.
 */
#include "PeloxPatternKit/Data/DigitCode.h"

namespace PeloxPatternKit {

std::optional<DigitCodeLength> digitCodeLength(int digits) {
    for (DigitCodeLength length : allDigitCodeLengths) {
        if (digitCount(length) == digits) {
            return length;
        }
    }
    return std::nullopt;
}

std::string sanitizeDigitCode(std::string_view text, DigitCodeLength length) {
    std::string code;
    const auto limit = static_cast<std::size_t>(digitCount(length));
    for (char c : text) {
        // With a length of four, "12 34-56" gives "1234". Too few digits give a shorter code
        // without padding, so callers must check for completeness.
        if (code.size() == limit) {
            break;
        }
        if (c >= '0' && c <= '9') {
            code.push_back(c);
        }
    }
    return code;
}

} // namespace PeloxPatternKit
