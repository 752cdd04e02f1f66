/*
 * Counts, cuts, lowers and joins UTF-8 text for display and speech. Counting and cutting share one
 * walker that reports where each grapheme cluster starts, so both agree on what a character is,
 * while lowercasing goes code point by code point. Malformed input never stops a walk: a bad byte
 * is stepped over singly.
 */
#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <utf8proc.h>

#include <cmath>
#include <cstdint>

namespace PeloxPatternKit {

namespace {

// Calls `visit(start)` at the byte offset where each character begins; stops
// when it returns false. Invalid bytes count as one character each.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t state = 0;
    utf8proc_ssize_t offset = 0;
    while (offset < size) {
        utf8proc_int32_t codepoint = 0;
        // A negative result means malformed bytes. Moving on by one byte keeps the loop advancing
        // to its end.
        utf8proc_ssize_t length = utf8proc_iterate(bytes + offset, size - offset, &codepoint);
        if (length <= 0) {
            length = 1;
            codepoint = -1;
        }
        // The state carries over from one pair to the next, because flags and joined emoji cannot
        // be split correctly from two code points alone.
        const bool breaks = previous < 0 || codepoint < 0 || utf8proc_grapheme_break_stateful(previous, codepoint, &state);
        if (breaks && !visit(static_cast<std::size_t>(offset))) {
            return;
        }
        // A bad byte also ends the cluster before it, and what follows starts afresh: "a", a bad
        // byte and "b" count as 3.
        previous = codepoint < 0 ? -1 : codepoint;
        if (codepoint < 0) {
            state = 0;
        }
        offset += length;
    }
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    forEachCharacter(text, [&](std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string leadingCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    std::size_t end = text.size();
    forEachCharacter(text, [&](std::size_t start) {
        // The start of the next character is the end of the wanted text: for "abc" and 2, the
        // visit at offset 2 gives "ab". With fewer characters, end stays at the full size.
        if (seen == count) {
            end = start;
            return false;
        }
        ++seen;
        return true;
    });
    return std::string(text.substr(0, end));
}

std::string lowercased(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_ssize_t offset = 0;
    while (offset < size) {
        utf8proc_int32_t codepoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes + offset, size - offset, &codepoint);
        if (length <= 0) {
            // Malformed bytes are copied unchanged.
            result.push_back(text[static_cast<std::size_t>(offset)]);
            ++offset;
            continue;
        }
        // Four bytes hold the longest UTF-8 sequence. The lower-case form may differ in length
        // from the original, so the result is built separately.
        utf8proc_uint8_t encoded[4];
        const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_tolower(codepoint), encoded);
        result.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
        offset += length;
    }
    return result;
}

std::string wholeNumberText(double value) {
    const double truncated = std::trunc(value);
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // The upper bound is exclusive since 2^63 itself does not fit, while -2^63 does. Converting a
    // double outside the range would be undefined behaviour.
    if (!std::isfinite(truncated) || truncated >= limit || truncated < -limit) {
        return std::string(widgetPlaceholder);
    }
    return std::to_string(static_cast<std::int64_t>(truncated));
}

std::string joinPresent(const std::vector<std::optional<std::string>>& parts, std::string_view separator) {
    std::string result;
    // A flag rather than a test for an empty result, so that an empty first part still gets its
    // separator: "" and "a" give ", a" with ", ".
    bool first = true;
    for (const auto& part : parts) {
        if (!part) {
            continue;
        }
        if (!first) {
            result += separator;
        }
        result += *part;
        first = false;
    }
    return result;
}

std::string itemSpokenLabel(const std::optional<std::string>& accessibilityLabel, std::string_view title,
                            std::string_view value) {
    // An empty label counts as given and is returned as it is.
    if (accessibilityLabel) {
        return *accessibilityLabel;
    }
    return std::string(title) + ", " + std::string(value);
}

} // namespace PeloxPatternKit
