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

// A decimal integer: an optional sign, then only the digits 0 to 9.
std::optional<std::int64_t> decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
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
    return negative ? -value : value;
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

    const auto strike = decimal(strikeText);
    const auto year = decimal(dateText.substr(0, 2));
    const auto month = decimal(dateText.substr(2, 2));
    const auto day = decimal(dateText.substr(4, 2));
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
