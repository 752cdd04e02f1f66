/*
 * Measures and reshapes UTF-8 text by walking it one code point at a time. The walking functions
 * share readCodePoint, which moves a caller-held offset forward, and use isWhiteSpace or the
 * Unicode category to decide what to keep or cut. Text results are new strings, except that
 * withoutLeadingHorizontalSpace returns a view into the caller's text, which must outlive it.
 * foldedForSlug hands the whole text to utf8proc and finishes with lowercased.
 */
#include "ExperimentLogKit/TextRules.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace ExperimentLogKit::TextRules {

namespace {

// Reads one code point at `offset`; invalid bytes read as -1 and advance one byte.
utf8proc_int32_t readCodePoint(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t codePoint = -1;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset);
    const auto read = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
    // Stepping one byte past bad input keeps the offset growing, so the loops below end whatever
    // the bytes are.
    offset += read > 0 ? static_cast<std::size_t>(read) : 1;
    return read > 0 ? codePoint : -1;
}

bool isWhiteSpace(utf8proc_int32_t codePoint) {
    if (codePoint < 0) {
        return false;
    }
    // Unicode files tab to carriage return and U+0085 as control characters, not separators, so
    // the category test below would miss them.
    if ((codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x85) {
        return true;
    }
    const auto category = utf8proc_category(codePoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

void appendCodePoint(std::string& out, utf8proc_int32_t codePoint) {
    utf8proc_uint8_t buffer[4];
    const auto size = utf8proc_encode_char(codePoint, buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t offset = 0;
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t state = 0;
    while (offset < text.size()) {
        const auto codePoint = readCodePoint(text, offset);
        // A bad byte counts alone and leaves previous at -1, so the code point after it starts a
        // new character too. The state is carried between calls because some clusters depend on
        // more than two neighbouring code points.
        if (previous < 0 || codePoint < 0 || utf8proc_grapheme_break_stateful(previous, codePoint, &state)) {
            ++count;
        }
        previous = codePoint;
    }
    return count;
}

std::string trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool seenContent = false;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto start = offset;
        const auto codePoint = readCodePoint(text, offset);
        if (!isWhiteSpace(codePoint)) {
            if (!seenContent) {
                begin = start;
                seenContent = true;
            }
            // The end moves only past content, so inner white space stays: for " a b " begin is 1
            // and end is 4, which gives "a b".
            end = offset;
        }
    }
    return seenContent ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::vector<std::string> splitAtCommasAndWhiteSpace(std::string_view text) {
    std::vector<std::string> pieces;
    std::string current;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto start = offset;
        const auto codePoint = readCodePoint(text, offset);
        if (codePoint == ',' || isWhiteSpace(codePoint)) {
            if (!current.empty()) {
                pieces.push_back(std::move(current));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // piece.
                current.clear();
            }
        } else {
            current.append(text.substr(start, offset - start));
        }
    }
    if (!current.empty()) {
        pieces.push_back(std::move(current));
    }
    return pieces;
}

std::string lowercased(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto start = offset;
        const auto codePoint = readCodePoint(text, offset);
        if (codePoint < 0) {
            out.append(text.substr(start, offset - start));
        } else {
            appendCodePoint(out, utf8proc_tolower(codePoint));
        }
    }
    return out;
}

std::string foldedForSlug(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    // Decomposing splits an accented letter into base and mark, which lets the mark be stripped.
    const auto options =
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD);
    const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                   static_cast<utf8proc_ssize_t>(text.size()), &mapped, options);
    if (size < 0) {
        // Not valid UTF-8: only its ASCII letters and digits can reach a slug anyway.
        return lowercased(text);
    }
    // utf8proc_map allocates the result with malloc and leaves freeing it to the caller.
    // lowercased copies the bytes before the owner releases them.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    return lowercased(std::string_view(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)));
}

std::string_view withoutLeadingHorizontalSpace(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        std::size_t next = offset;
        const auto codePoint = readCodePoint(text, next);
        // Line breaks end the scan: tab, space, line feed, "x" leaves line feed and "x".
        if (codePoint != '\t' && (codePoint < 0 || utf8proc_category(codePoint) != UTF8PROC_CATEGORY_ZS)) {
            break;
        }
        offset = next;
    }
    return text.substr(offset);
}

bool matchesWhole(const std::regex& pattern, std::string_view text) {
    return std::regex_match(text.begin(), text.end(), pattern);
}

} // namespace ExperimentLogKit::TextRules
