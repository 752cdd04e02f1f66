#include "options-data/OptionSymbolParser.h"

#include <charconv>
#include <cstdint>

namespace OptionsDataKit::OptionSymbolParser {

namespace {

// Spaces and tabs, not line breaks.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Digits 0 to 9 only: no sign, no space. Each field has a fixed width, so a
// sign would only stand in for a digit ("25-112" is no date, "-0000001" no
// strike).
std::optional<std::int64_t> digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char character : text) {
        if (character < '0' || character > '9') {
            return std::nullopt;
        }
        value = value * 10 + (character - '0');
    }
    return value;
}

constexpr std::size_t strikeLength = 8;
constexpr std::size_t dateLength = 6;
constexpr std::size_t fixedLength = strikeLength + 1 + dateLength;

} // namespace

std::optional<OptionContractKey> parse(std::string_view symbol) {
    const std::string_view text = trimmed(symbol);
    if (text.size() < fixedLength + 1) {
        return std::nullopt;
    }
    const std::string_view strikeText = text.substr(text.size() - strikeLength);
    const char rightLetter = text[text.size() - strikeLength - 1];
    const std::string_view dateText = text.substr(text.size() - fixedLength, dateLength);
    const std::string_view root = trimmed(text.substr(0, text.size() - fixedLength));

    const auto strike = digits(strikeText);
    const auto year = digits(dateText.substr(0, 2));
    const auto month = digits(dateText.substr(2, 2));
    const auto day = digits(dateText.substr(4, 2));
    if (!strike || !year || !month || !day || root.empty()) {
        return std::nullopt;
    }
    OptionRight right;
    if (rightLetter == 'C') {
        right = OptionRight::call;
    } else if (rightLetter == 'P') {
        right = OptionRight::put;
    } else {
        return std::nullopt;
    }
    // The century is always 2000, and month and day are taken as they stand.
    const std::int64_t expiry = (2000 + *year) * 10000 + *month * 100 + *day;
    return OptionContractKey{std::string(root), expiry, right, *strike};
}

} // namespace OptionsDataKit::OptionSymbolParser
