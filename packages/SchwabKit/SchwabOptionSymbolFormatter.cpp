#include "SchwabKit/SchwabOptionSymbolFormatter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace SchwabKit::SchwabOptionSymbolFormatter {

std::optional<std::string> format(std::string_view root, Clock::Instant expiration,
                                  OptionsExpressionKit::PutCallSide side, double strike) {
    if (!std::isfinite(strike) || strike < 0 || strike >= 9.0e18) {
        return std::nullopt;
    }
    std::string symbol;
    symbol.reserve(24);
    for (char c : root.substr(0, 6)) {
        symbol.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    symbol.resize(6, ' ');

    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(expiration)};
    const int year = static_cast<int>(date.year());
    char digits[64];
    std::snprintf(digits, sizeof digits, "%02d%02u%02u", ((year % 100) + 100) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    symbol += digits;
    symbol.push_back(side == OptionsExpressionKit::PutCallSide::call ? 'C' : 'P');

    const double whole = std::floor(strike);
    const long long thousandths = std::clamp(std::llround((strike - whole) * 1000.0), 0LL, 999LL);
    std::snprintf(digits, sizeof digits, "%05lld%03lld", static_cast<long long>(whole), thousandths);
    symbol += digits;
    return symbol;
}

} // namespace SchwabKit::SchwabOptionSymbolFormatter
