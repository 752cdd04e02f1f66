#include "platform/Coding/NumberText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string_view>

#include <locale.h>

namespace Coding {

namespace detail {

namespace {

// 2^53: from here on not every integer has a double, so fixed notation would
// show digits that carry no information.
constexpr double exponentNotationFrom = 9007199254740992.0;
constexpr double exponentNotationBelow = 1e-4;

} // namespace

bool appendDouble(std::string& out, double value, bool wholeNumberSuffix) {
    if (!std::isfinite(value)) {
        return false;
    }
    if (value == 0) {
        out += std::signbit(value) ? "-0" : "0";
        if (wholeNumberSuffix) {
            out += ".0";
        }
        return true;
    }

    // The shortest round-trip digits, laid out by us: to_chars in scientific
    // form gives exactly the digits and the decimal exponent.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const double magnitude = std::fabs(value);
    if (magnitude < exponentNotationBelow || magnitude >= exponentNotationFrom) {
        out += scientific;
        return true;
    }

    const bool negative = scientific.front() == '-';
    const auto exponentAt = scientific.find('e');
    const auto mantissa = scientific.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0));
    int exponent = 0;
    const auto exponentText = scientific.substr(exponentAt + 1);
    const char* exponentBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), exponent);

    char digits[24];
    std::size_t digitCount = 0;
    for (const char c : mantissa) {
        if (c != '.') {
            digits[digitCount++] = c;
        }
    }
    const std::string_view digitText(digits, digitCount);

    if (negative) {
        out += '-';
    }
    // The number of digits before the decimal point.
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-integerDigits), '0');
        out += digitText;
    } else if (static_cast<std::size_t>(integerDigits) >= digitCount) {
        out += digitText;
        out.append(static_cast<std::size_t>(integerDigits) - digitCount, '0');
        if (wholeNumberSuffix) {
            out += ".0";
        }
    } else {
        out += digitText.substr(0, static_cast<std::size_t>(integerDigits));
        out += '.';
        out += digitText.substr(static_cast<std::size_t>(integerDigits));
    }
    return true;
}

} // namespace detail

std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // A negative precision means printf's default of six; the buffer holds the
    // largest double (309 digits before the point) with up to 800 decimals.
    const int precision = decimals < 0 ? 6 : (decimals > 800 ? 800 : decimals);
    char buffer[1200];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc()) {
        return "nan";
    }
    return std::string(buffer, result.ptr);
}

std::string printfText(const char* format, double value) {
    // The C library's printf reads the calling thread's locale; for the call
    // that thread uses the C locale (newlocale cannot fail for "C"), and its
    // own locale is put back before returning.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    std::string text;
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else if (length >= 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), format, value);
        text.resize(static_cast<std::size_t>(length));
    }
    uselocale(previous);
    return text;
}

std::optional<std::string> formatDouble(double value, DoubleFormat format) {
    std::string text;
    if (!detail::appendDouble(text, value, format.wholeNumberSuffix)) {
        return std::nullopt;
    }
    return text;
}

} // namespace Coding
