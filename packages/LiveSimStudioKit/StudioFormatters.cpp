#include "LiveSimStudioKit/StudioFormatters.h"

#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace LiveSimStudioKit {

namespace {

constexpr const char* dollars = "USD";

int currencyDigits(double value) { return std::fabs(value) >= 1000 ? 0 : 2; }

// True when the magnitude written with `fractionDigits` decimals shows a digit
// other than zero.
bool showsNonZero(double value, int fractionDigits) {
    return Coding::fixedText(std::fabs(value), fractionDigits).find_first_not_of("0.") != std::string::npos;
}

struct CompactUnit {
    double size;
    const char* suffix;
};

constexpr CompactUnit compactUnits[] = {{1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}};

// The digits before the point of a value written with fixedText.
std::size_t wholeDigits(double value, int fractionDigits) {
    const std::string text = Coding::fixedText(value, fractionDigits);
    const auto point = text.find('.');
    return point == std::string::npos ? text.size() : point;
}

// The fraction digits that show a positive value with three significant
// digits, one fewer when rounding carries into a new whole digit (99.95 shows
// as 100).
int significantFractionDigits(double value) {
    int fractionDigits = value >= 100 ? 0 : (value >= 10 ? 1 : 2);
    if (fractionDigits > 0 && wholeDigits(value, fractionDigits) + static_cast<std::size_t>(fractionDigits) > 3) {
        --fractionDigits;
    }
    return fractionDigits;
}

} // namespace

std::string formatCurrencyDigits(int fractionDigits, double value, const CardGridKit::NumberLocale& locale) {
    return locale.currency(value, dollars, fractionDigits);
}

std::string formatCurrency(double value, const CardGridKit::NumberLocale& locale) {
    return formatCurrencyDigits(currencyDigits(value), value, locale);
}

std::string formatCurrencyCents(double value, const CardGridKit::NumberLocale& locale) {
    return formatCurrencyDigits(2, value, locale);
}

std::string formatCurrencyWhole(double value, const CardGridKit::NumberLocale& locale) {
    return formatCurrencyDigits(0, value, locale);
}

std::string formatSignedCurrency(double value, const CardGridKit::NumberLocale& locale) {
    const std::string text = formatCurrency(value, locale);
    // The locale writes no minus on an amount that rounds to zero; no plus goes on one either.
    return value > 0 && showsNonZero(value, currencyDigits(value)) ? locale.plusSign + text : text;
}

std::string formatCompactCurrency(double value, const CardGridKit::NumberLocale& locale) {
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude < 10'000) {
        return formatCurrencyDigits(0, value, locale);
    }
    // The largest unit that leaves at least one whole digit, moved up one when
    // rounding reaches 1000 of it (999,950 is $1.00M). Past the last unit the
    // whole count of trillions shows.
    std::size_t unit = 0;
    while (unit + 1 < std::size(compactUnits) && magnitude >= compactUnits[unit + 1].size) {
        ++unit;
    }
    double scaled = magnitude / compactUnits[unit].size;
    int fractionDigits = significantFractionDigits(scaled);
    if (unit + 1 < std::size(compactUnits) && wholeDigits(scaled, fractionDigits) > 3) {
        ++unit;
        scaled = magnitude / compactUnits[unit].size;
        fractionDigits = significantFractionDigits(scaled);
    }
    const std::string amount = locale.number(scaled, fractionDigits) + compactUnits[unit].suffix;
    return locale.placeCurrency(amount, dollars, value < 0);
}

namespace {

// True when a written number shows no digit other than zero.
bool showsOnlyZeros(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::string shownPercent(double fraction, int fractionDigits, bool withPlus, const CardGridKit::NumberLocale& locale) {
    if (std::isnan(fraction)) {
        return "\u2014";
    }
    const std::string magnitude = locale.number(std::fabs(fraction) * 100, fractionDigits) + locale.percentSign;
    if (showsOnlyZeros(magnitude)) {
        return magnitude;
    }
    if (fraction < 0) {
        return locale.minusSign + magnitude;
    }
    return withPlus && fraction > 0 ? locale.plusSign + magnitude : magnitude;
}

} // namespace

std::string formatWholePercent(double fraction, const CardGridKit::NumberLocale& locale) {
    return shownPercent(fraction, 0, false, locale);
}

std::string formatSignedPercent(int fractionDigits, double fraction, const CardGridKit::NumberLocale& locale) {
    return shownPercent(fraction, std::max(0, fractionDigits), true, locale);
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
