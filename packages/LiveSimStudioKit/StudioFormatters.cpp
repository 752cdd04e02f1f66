#include "LiveSimStudioKit/StudioFormatters.h"

#include <cmath>
#include <cstdint>

namespace LiveSimStudioKit {

namespace {

constexpr const char* dollars = "USD";

int currencyDigits(double value) { return std::fabs(value) >= 1000 ? 0 : 2; }

} // namespace

std::string formatCurrency(double value, const CardGridKit::NumberLocale& locale) {
    return locale.currency(value, dollars, currencyDigits(value));
}

std::string formatCurrencyCents(double value, const CardGridKit::NumberLocale& locale) {
    return locale.currency(value, dollars, 2);
}

std::string formatCurrencyWhole(double value, const CardGridKit::NumberLocale& locale) {
    return locale.currency(value, dollars, 0);
}

std::string formatSignedCurrency(double value, const CardGridKit::NumberLocale& locale) {
    const std::string text = formatCurrency(value, locale);
    return value > 0 ? "+" + text : text;
}

std::string formatWholePercent(double fraction, const CardGridKit::NumberLocale& locale) {
    return locale.number(fraction * 100, 0) + "%";
}

std::string formatDurationMinutes(double seconds) {
    const double minutes = std::trunc(seconds / 60);
    // Beyond ±2^62 the conversion to a whole count is not defined.
    if (!std::isfinite(minutes) || std::fabs(minutes) > 4.6e18) {
        return "\u2014";
    }
    const auto whole = static_cast<std::int64_t>(minutes);
    if (whole < 60) {
        return std::to_string(whole) + "m";
    }
    return std::to_string(whole / 60) + "h " + std::to_string(whole % 60) + "m";
}

} // namespace LiveSimStudioKit
