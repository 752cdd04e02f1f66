/*
 * Checks a printf pattern that comes from data before it is run with a single double. One scanner
 * counts the conversions, the two acceptance tests read its count, and the formatting methods swap
 * a refused pattern for the default.
 */
#include "ChartComponents/ValueFormat.h"

#include "platform/Coding/NumberText.h"

#include <cctype>
#include <string_view>

namespace ChartComponents {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to two digits; false when a third follows.
bool readShortNumber(std::string_view text, std::size_t& i) {
    // No digits at all also pass, so "%f" and "%.f" are accepted; the index ends on the first
    // non-digit.
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    return digits <= 2;
}

// The number of floating conversions, or -1 when the format holds anything
// else printf would read.
int floatingConversions(std::string_view format) {
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The pattern is later passed as a C string, which would end at an embedded null.
        if (format[i] == '\0') return -1;
        if (format[i] != '%') continue;
        ++i;
        if (i < format.size() && format[i] == '%') continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
        if (!readShortNumber(format, i)) return -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (!readShortNumber(format, i)) return -1;
        }
        // Also catches a format ending inside a conversion, and "%ld", whose "l" is not in the
        // list.
        if (i >= format.size() || std::string_view("fFeEgGaA").find(format[i]) == std::string_view::npos) return -1;
        ++conversions;
    }
    return conversions;
}

} // namespace

bool ValueFormat::isAcceptable(std::string_view format) { return floatingConversions(format) == 1; }

bool ValueFormat::isAcceptableAtMostOne(std::string_view format) {
    const int conversions = floatingConversions(format);
    return conversions == 0 || conversions == 1;
}

std::string ValueFormat::formatAtMostOne(std::string_view format, double value) {
    // The copy supplies the terminating null that a string_view need not have; with no conversion
    // in the pattern, printf ignores the extra value.
    const std::string pattern(isAcceptableAtMostOne(format) ? format : defaultFormat);
    return Coding::printfText(pattern.c_str(), value);
}

std::string_view ValueFormat::effective(std::string_view format) {
    return isAcceptable(format) ? format : defaultFormat;
}

std::string ValueFormat::format(std::string_view format, double value) {
    const std::string pattern(effective(format));
    return Coding::printfText(pattern.c_str(), value);
}

} // namespace ChartComponents
