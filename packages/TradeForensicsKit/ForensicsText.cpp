/*
 * Decodes UTF-8 one code point at a time to trim and upper-case text, and builds the code
 * comparisons on top of that. Bytes that do not decode are kept and stepped over singly, so no
 * input makes these functions fail. code applies trimmed before uppercased, and normalizedPutCall
 * compares its result.
 */
#include "TradeForensicsKit/ForensicsText.h"

#include <utf8proc.h>

namespace TradeForensicsKit::Text {

namespace {

// Tab to carriage return and U+0085 are control characters in Unicode, outside the three separator
// categories, so they need their own test.
bool isWhitespaceOrNewline(utf8proc_int32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) {
        return true;
    }
    const auto category = utf8proc_category(c);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// Length of the code point at `at`, and the code point; -1 when the bytes there
// are not valid UTF-8.
utf8proc_ssize_t next(std::string_view text, std::size_t at, utf8proc_int32_t& c) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                            static_cast<utf8proc_ssize_t>(text.size() - at), &c);
}

} // namespace

std::string trimmed(std::string_view text) {
    // Leading: walk forwards over white space.
    std::size_t begin = 0;
    while (begin < text.size()) {
        utf8proc_int32_t c = 0;
        const auto length = next(text, begin, c);
        if (length <= 0 || !isWhitespaceOrNewline(c)) {
            break;
        }
        begin += static_cast<std::size_t>(length);
    }
    // Trailing: walk the remaining code points and remember where the last
    // non-space one ended.
    std::size_t end = begin;
    // Goes forwards because code points are decoded from their first byte. For "a b  " the end
    // moves to 1, then to 3, so the inner space stays and the last two go.
    std::size_t at = begin;
    while (at < text.size()) {
        utf8proc_int32_t c = 0;
        const auto length = next(text, at, c);
        if (length <= 0) {
            // Broken bytes are content, never white space.
            at += 1;
            end = at;
            continue;
        }
        at += static_cast<std::size_t>(length);
        if (!isWhitespaceOrNewline(c)) {
            end = at;
        }
    }
    return std::string(text.substr(begin, end - begin));
}

std::string uppercased(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Pure ASCII needs no decoding; a single byte from 0x80 up sends the whole text to the slower
    // path.
    bool ascii = true;
    for (const char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        for (const char ch : text) {
            out.push_back(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
        }
        return out;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        utf8proc_int32_t c = 0;
        const auto length = next(text, at, c);
        // Consumes one byte and resumes decoding at the next, so valid characters around a broken
        // byte still get their Unicode mapping.
        if (length <= 0) {
            const char ch = text[at];
            out.push_back(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
            at += 1;
            continue;
        }
        // Four bytes hold any UTF-8 code point. The upper-case form may differ in length from the
        // original, so input moves on by length and output by written.
        utf8proc_uint8_t buffer[4];
        const auto written = utf8proc_encode_char(utf8proc_toupper(c), buffer);
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written));
        at += static_cast<std::size_t>(length);
    }
    return out;
}

std::string code(const std::optional<std::string>& text) {
    return text ? uppercased(trimmed(*text)) : std::string();
}

// A first text of nothing but white space counts as missing. The result is empty when neither text
// has content.
std::string firstNonEmptyTrimmed(const std::optional<std::string>& first, const std::optional<std::string>& second) {
    if (first) {
        auto text = trimmed(*first);
        if (!text.empty()) {
            return text;
        }
    }
    return second ? trimmed(*second) : std::string();
}

// " put " gives "PUT", while "PUTS" gives nothing because the whole word must match.
std::optional<std::string> normalizedPutCall(const std::optional<std::string>& text) {
    const auto word = code(text);
    if (word == "PUT" || word == "CALL") {
        return word;
    }
    return std::nullopt;
}

} // namespace TradeForensicsKit::Text
