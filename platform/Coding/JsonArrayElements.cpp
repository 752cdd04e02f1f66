/*
 * Cuts the text of a JSON array into views of its elements in one pass. The scan counts open
 * brackets and cuts at commas only at depth 1, while whole strings are skipped so that brackets
 * and commas inside them do not count. The views point into the caller's text, which must outlive
 * them.
 */
#include "platform/Coding/JsonArrayElements.h"

#include <cstddef>

namespace Coding {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<std::vector<std::string_view>> splitJsonArray(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        text.remove_prefix(byteOrderMark.size());
    }
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    if (i == text.size() || text[i] != '[') {
        return std::nullopt;
    }
    std::vector<std::string_view> elements;
    // Both kinds of bracket share this count, so a mismatched pair inside an element, as in
    // "[[1}]", goes unnoticed here; only the outermost closing bracket is checked for its kind.
    std::size_t depth = 1;
    std::size_t elementStart = ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string; a backslash escapes the next byte, whatever it is.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
            // An escape at the very end of the text can carry i one past the size, hence >= and
            // not ==.
            if (i >= text.size()) {
                return std::nullopt;
            }
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                if (c != ']') {
                    return std::nullopt;
                }
                const auto last = trimmed(text.substr(elementStart, i - elementStart));
                // Nothing before the closing bracket is fine only when no element came before it:
                // "[ ]" gives an empty list, "[1,]" no result.
                if (last.empty() && !elements.empty()) {
                    return std::nullopt; // a trailing comma
                }
                if (!last.empty()) {
                    elements.push_back(last);
                }
                if (!trimmed(text.substr(i + 1)).empty()) {
                    return std::nullopt;
                }
                return elements;
            }
        } else if (c == ',' && depth == 1) {
            const auto element = trimmed(text.substr(elementStart, i - elementStart));
            if (element.empty()) {
                return std::nullopt;
            }
            elements.push_back(element);
            elementStart = i + 1;
        }
    }
    return std::nullopt;
}

} // namespace Coding
