// The parts of a locale that cards need to write numbers: digit grouping, the
// decimal separator, the minus sign and how a currency amount is written. A
// kit cannot ask the platform for the user's locale, so the view layer builds
// one from QLocale (CardGridViews' currentNumberLocale) and passes it in; tests
// use the fixed English locale.
//
// Rounding is the platform formatter's default: to the nearest representable
// digit, ties to even on the binary value (printf's rule). The digits never
// depend on the C library's locale, which a Qt program takes from the user.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace CardGridKit {

struct NumberLocale {
    std::string groupSeparator = ",";
    std::string decimalPoint = ".";
    std::string minusSign = "-";
    std::string plusSign = "+";
    std::string percentSign = "%";
    int groupSize = 3;
    // Where the currency symbol stands ("$1,234" or "1.234 €").
    bool currencySymbolFirst = true;
    // What stands between the symbol and the digits: nothing, a space or a no-break space.
    std::string currencyGap;
    // The symbol of an ISO 4217 code; the code itself when absent.
    std::function<std::string(std::string_view code)> currencySymbol;

    // United States English: "1,234.5", "-$1,234".
    static NumberLocale english();

    // The value with exactly `fractionDigits` digits after the separator and
    // grouped thousands. A value that rounds to zero carries no minus sign.
    // Not-a-number gives "NaN" and infinities "∞" with their sign.
    std::string number(double value, int fractionDigits) const;
    // The value as an amount of the currency, with exactly `fractionDigits` digits.
    std::string currency(double value, std::string_view code, int fractionDigits) const;
    // A written amount (digits and any suffix, no sign) with the currency's
    // symbol where the locale puts it, and the minus sign when `negative`.
    std::string placeCurrency(const std::string& amount, std::string_view code, bool negative) const;
    std::string symbolFor(std::string_view code) const;
};

} // namespace CardGridKit
