/*
 * Turns numbers, keys and dates into display text through functions that keep no state between
 * calls. The metric formatters share one rounding helper and differ in decimals and sign, and the
 * win-rate text builds on the percentage conversion. Input that fits no rule, such as a non-finite
 * number or an impossible date, still yields text instead of an error.
 */
#include "AlgorithmStudioKit/StudioFormatting.h"

#include "platform/Coding/NumberText.h"

#include <cctype>
#include <cmath>

namespace AlgorithmStudioKit {

namespace {

// The nearest integer when the value lies strictly within 0.0001 of it (one
// beyond a 64-bit integer printed without decimals); otherwise the value with
// `decimals` decimals.
std::string integralOrFixed(double value, int decimals) {
    // NaN and infinity skip the integer test and go straight to the fixed-decimal text.
    if (std::isfinite(value)) {
        const double nearest = std::round(value);
        if (std::fabs(value - nearest) < 0.0001) {
            // Converting a double beyond the range of long long is undefined, and that range ends
            // near 9.22e18, so larger values are printed as doubles. The cast also drops the sign
            // of negative zero: -0.00004 prints as "0".
            if (std::fabs(nearest) < 9.2e18) {
                const auto integral = static_cast<long long>(nearest);
                return std::to_string(integral == 0 ? 0LL : integral);
            }
            return Coding::fixedText(nearest, 0);
        }
    }
    return Coding::fixedText(value, decimals);
}

} // namespace

std::string formatMetricNumber(double value) {
    return integralOrFixed(value, 4);
}

std::string formatSignedMetricNumber(double value) {
    // Only the plus is added here, since a negative value already carries its minus: -1.5 gives
    // "-1.500".
    return (value > 0 ? "+" : "") + integralOrFixed(value, 3);
}

std::string metricDisplayName(std::string_view key) {
    std::string name;
    std::size_t wordStart = 0;
    // Compares everything from the word's start to the end of `name`, so only a whole word
    // matches: "pnl" becomes "P&L" but "pnls" stays "Pnls". Letters are already recased by then,
    // so "PNL" matches too.
    const auto endWord = [&] {
        if (name.compare(wordStart, std::string::npos, "Pnl") == 0) name.replace(wordStart, 3, "P&L");
    };
    for (char character : key) {
        if (character == '_' || character == '-') character = ' ';
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            // Must run before the space is added, or the compared text would be "Pnl " and never
            // match.
            endWord();
            name.push_back(' ');
            wordStart = name.size();
        } else {
            name.push_back(static_cast<char>(name.size() == wordStart ? std::toupper(byte) : std::tolower(byte)));
        }
    }
    // The last word has no separator after it to end it.
    endWord();
    return name;
}

MetricUnit metricUnit(const std::optional<std::string>& detail) {
    if (!detail || detail->empty()) return MetricUnit::none;
    std::string unit;
    // Uppercasing lets "usd" count as money as well.
    for (const char character : *detail) unit.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
    if (unit == "USD" || unit == "$") return MetricUnit::money;
    if (unit == "%") return MetricUnit::percent;
    return MetricUnit::other;
}

std::string formatMoneyText(double value) {
    // The text for NaN or infinity has no decimal point, and the grouping below relies on finding
    // one.
    if (!std::isfinite(value)) return Coding::fixedText(value, 2);
    const std::string digits = Coding::fixedText(std::fabs(value), 2);
    const auto point = digits.find('.');
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        // A comma goes in wherever a multiple of three digits remains before the point: 1234567.5
        // has seven, so commas precede the digits at 1 and 4, giving "1,234,567.50".
        if (i > 0 && (point - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    grouped += digits.substr(point);
    // The sign depends on the rounded digits: -0.001 rounds to "0.00" and shows as "$0.00",
    // without a minus.
    const bool negative = value < 0 && grouped.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-$" : "$") + grouped;
}

double winRateFraction(double rate) {
    // Exactly 1 counts as a fraction, so it means every trade won, and 62.5 becomes 0.625.
    return rate > 1 ? rate / 100 : rate;
}

double winRatePercent(double rate) {
    return rate > 1 ? rate : rate * 100;
}

std::string formatWinRate(double rate) {
    return Coding::fixedText(winRatePercent(rate), 1) + "%";
}

std::string withShownDays(std::string_view text, const std::function<std::string(int year, int month, int day)>& day) {
    const auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    // Has no checks of its own; call it only on positions already known to be digits.
    const auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        // A digit or hyphen just before rules a match out, so the scan cannot pick a day out of
        // the tail of a longer number.
        const bool standsAlone = i == 0 || !(digit(i - 1) || text[i - 1] == '-');
        // The length test comes first because text[i + 4] and text[i + 7] are read without a
        // bounds check. The tests after the tenth character leave "2025-05-30T09:00" and
        // "2025-05-30-1" as they are.
        const bool isoDay = standsAlone && i + 10 <= text.size() && digit(i) && digit(i + 1) && digit(i + 2) &&
                            digit(i + 3) && text[i + 4] == '-' && digit(i + 5) && digit(i + 6) && text[i + 7] == '-' &&
                            digit(i + 8) && digit(i + 9) && !digit(i + 10) &&
                            !(i + 10 < text.size() && (text[i + 10] == 'T' || text[i + 10] == '-'));
        if (isoDay) {
            const int year = number(i, 4), month = number(i + 5, 2), dayOfMonth = number(i + 8, 2);
            // February is listed with 29 days and cut to 28 outside leap years, so 2024-02-29 is
            // converted and 2025-02-29 is copied through unchanged.
            static constexpr int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            if (month >= 1 && month <= 12 && dayOfMonth >= 1 &&
                dayOfMonth <= (month == 2 && !leap ? 28 : lengths[month - 1])) {
                shown += day(year, month, dayOfMonth);
                i += 10;
                continue;
            }
        }
        shown.push_back(text[i]);
        ++i;
    }
    return shown;
}

std::string fileCountText(std::size_t count) {
    return count == 1 ? std::string("1 file") : std::to_string(count) + " files";
}

std::vector<std::size_t> thinnedPositions(std::size_t count, std::size_t limit) {
    std::vector<std::size_t> positions;
    // A limit of 0 keeps every point and avoids dividing by zero. The division rounds down, so the
    // result can be longer than the limit: 400 points with a limit of 150 give step 2 and 200
    // positions.
    const std::size_t step = count <= limit || limit == 0 ? 1 : count / limit;
    for (std::size_t position = 0; position < count; position += step) positions.push_back(position);
    return positions;
}

} // namespace AlgorithmStudioKit
