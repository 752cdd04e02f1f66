/*
 * Turns numbers and money amounts into text using the separators and signs held in a NumberLocale.
 * number() rounds, groups the digits and adds the sign; currency() formats the magnitude through
 * number() and lets placeCurrency() add symbol and sign. NaN and infinities leave both paths
 * early, without digits or a currency symbol.
 */
#include "CardGridKit/NumberLocale.h"

#include "platform/Coding/NumberText.h"

#include <cmath>
#include <map>

namespace CardGridKit {

NumberLocale NumberLocale::english() {
    NumberLocale locale;
    locale.currencySymbol = [](std::string_view code) -> std::string {
        // Static, so the table is built once; its views point at string literals and stay valid.
        // Codes are matched case-sensitively, and one without an entry, such as "SEK", is returned
        // unchanged.
        static const std::map<std::string_view, std::string_view> symbols = {
            {"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"}, {"CAD", "CA$"}, {"AUD", "A$"}, {"CHF", "CHF"}};
        const auto found = symbols.find(code);
        return found == symbols.end() ? std::string(code) : std::string(found->second);
    };
    return locale;
}

std::string NumberLocale::symbolFor(std::string_view code) const {
    // An empty std::function throws when called, so a locale without a lookup shows the code
    // itself.
    return currencySymbol ? currencySymbol(code) : std::string(code);
}

namespace {

// The digits of |value| with `fractionDigits` decimals, as printf rounds them,
// and whether the rounded value is non-zero and negative.
struct Digits {
    std::string whole;
    std::string fraction;
    bool negative = false;
};

Digits digitsOf(double value, int fractionDigits) {
    Digits digits;
    // Formatting the magnitude keeps the sign out of the digits; a negative count of decimals is
    // treated as 0.
    const std::string text = Coding::fixedText(std::fabs(value), fractionDigits < 0 ? 0 : fractionDigits);
    const auto dot = text.find('.');
    digits.whole = dot == std::string::npos ? text : text.substr(0, dot);
    digits.fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    // Judged after rounding: -0.004 with 2 decimals becomes "0.00" and gets no minus.
    digits.negative = value < 0 && !allZero;
    return digits;
}

std::string nonFinite(double value, const NumberLocale& locale) {
    // Must come before the sign test, since comparisons with NaN are false and it would come out
    // as "∞".
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? locale.minusSign + "∞" : std::string("∞");
}

} // namespace

std::string NumberLocale::number(double value, int fractionDigits) const {
    if (!std::isfinite(value)) {
        return nonFinite(value, *this);
    }
    const Digits digits = digitsOf(value, fractionDigits);
    std::string grouped;
    // A group size of 0 or less would break the modulo below, so it falls back to 3.
    const int size = groupSize > 0 ? groupSize : 3;
    const auto length = static_cast<int>(digits.whole.size());
    for (int i = 0; i < length; ++i) {
        // Counts the digits still to come: for "1234567" in groups of 3, separators go before
        // indexes 1 and 4, giving 1, 234 and 567.
        if (i > 0 && (length - i) % size == 0) {
            grouped += groupSeparator;
        }
        grouped += digits.whole[static_cast<std::size_t>(i)];
    }
    std::string text = digits.negative ? minusSign + grouped : grouped;
    if (!digits.fraction.empty()) {
        text += decimalPoint + digits.fraction;
    }
    return text;
}

std::string NumberLocale::currency(double value, std::string_view code, int fractionDigits) const {
    if (!std::isfinite(value)) {
        return nonFinite(value, *this);
    }
    const std::string amount = number(std::fabs(value), fractionDigits);
    // Any character other than zeros and separators means that the rounded amount is not zero, so
    // -0.001 at 2 decimals stays unsigned.
    const bool negative = value < 0 && amount.find_first_not_of("0" + decimalPoint + groupSeparator) != std::string::npos;
    return placeCurrency(amount, code, negative);
}

std::string NumberLocale::placeCurrency(const std::string& amount, std::string_view code, bool negative) const {
    const std::string symbol = symbolFor(code);
    // The gap sits between symbol and amount in either order, and the minus goes before the whole,
    // as in -$5.
    const std::string body = currencySymbolFirst ? symbol + currencyGap + amount : amount + currencyGap + symbol;
    return negative ? minusSign + body : body;
}

} // namespace CardGridKit
