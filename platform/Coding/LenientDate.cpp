/*
 * Reads a date from a number, a text or a Json value by trying the accepted forms in a fixed
 * order. The Json overload only unpacks its value and hands it to the number or text overload.
 * Numbers and numeric text meet in one helper that chooses between seconds and milliseconds, so
 * both follow the same rule.
 */
#include "platform/Coding/LenientDate.h"

#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/NumberText.h"

#include <charconv>

namespace Coding {

namespace {

constexpr double millisecondsAbove = 100'000'000'000.0;
constexpr std::string_view whiteSpace = " \t\n\r\v\f";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(whiteSpace);
    return text.substr(first, last - first + 1);
}

// from_chars takes no leading plus, so one is dropped, and "+-5" is refused because the rest would
// read as -5. The whole text must be consumed: "2024-03-05" stops after 2024 and is left for the
// date readers.
std::optional<double> wholeTextAsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Clock::Instant> fromNumber(double number) {
    // 1709649000000 is divided to 1709649000 seconds. Exactly 100000000000 still counts as
    // seconds, as does every negative number.
    if (number > millisecondsAbove) {
        return Clock::fromEpochSeconds(number / 1000.0);
    }
    return Clock::fromEpochSeconds(number);
}

} // namespace

tl::expected<Clock::Instant, LenientDateError> readLenientDate(double number) {
    if (const auto instant = fromNumber(number)) {
        return *instant;
    }
    return tl::unexpected(LenientDateError{formatDouble(number, {.wholeNumberSuffix = false}).value_or("nan")});
}

tl::expected<Clock::Instant, LenientDateError> readLenientDate(std::string_view text) {
    const auto content = trimmed(text);
    if (content.empty()) {
        return tl::unexpected(LenientDateError{std::string(text)});
    }
    if (const auto number = wholeTextAsNumber(content)) {
        if (const auto instant = fromNumber(*number)) {
            return *instant;
        }
        // Numeric text that gives no instant fails here, without a try as ISO 8601. The error
        // carries the untrimmed input.
        return tl::unexpected(LenientDateError{std::string(text)});
    }
    if (const auto instant = parseIso8601(content, FractionalSeconds::allowed)) {
        return *instant;
    }
    if (const auto instant = parseIso8601Date(content)) {
        return *instant;
    }
    return tl::unexpected(LenientDateError{std::string(text)});
}

tl::expected<Clock::Instant, LenientDateError> readLenientDate(const Json& value) {
    if (value.is_string()) {
        // The cast selects the text overload; a std::string would also convert to Json.
        return readLenientDate(std::string_view(value.get_ref<const std::string&>()));
    }
    if (value.is_number()) {
        return readLenientDate(value.get<double>());
    }
    // Decimal texts are stored as binary values, so is_number misses them.
    if (const auto decimal = decimalFromJson(value)) {
        return readLenientDate(decimal->toDouble());
    }
    return tl::unexpected(LenientDateError{std::string(value.type_name())});
}

} // namespace Coding
