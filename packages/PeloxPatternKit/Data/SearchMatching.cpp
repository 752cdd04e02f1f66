/*
 * Compares a typed query with a text, ignoring case, accents and white space around the query. The
 * query is trimmed first, then both sides go through the same fold before the containment test, so
 * a change to fold affects them equally. Folding works on whole strings, and text that is not
 * valid UTF-8 falls back to its original bytes.
 */
#include "PeloxPatternKit/Data/SearchMatching.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace PeloxPatternKit::SearchMatching {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Unicode files these control characters under category Cc rather than a separator category, so
// they are listed by hand.
bool isWhiteSpace(utf8proc_int32_t codepoint) {
    switch (codepoint) {
    case '\t': case '\n': case 0x0B: case 0x0C: case '\r': case 0x85:
        return true;
    default:
        break;
    }
    const auto category = utf8proc_category(codepoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

} // namespace

// The result is a view into `query` and is valid only as long as the query's storage.
std::string_view trimmed(std::string_view query) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(query.data());
    const auto size = static_cast<utf8proc_ssize_t>(query.size());
    // The byte range from the first to the end of the last character that is
    // not white space; malformed bytes count as content, so nothing is lost.
    std::size_t first = query.size();
    std::size_t end = 0;
    utf8proc_ssize_t offset = 0;
    while (offset < size) {
        utf8proc_int32_t codepoint = -1;
        utf8proc_ssize_t length = utf8proc_iterate(bytes + offset, size - offset, &codepoint);
        // A decoding error advances by one byte, which keeps the loop moving and lets it pick up
        // the next valid character.
        if (length <= 0) {
            length = 1;
            codepoint = -1;
        }
        if (codepoint < 0 || !isWhiteSpace(codepoint)) {
            first = std::min(first, static_cast<std::size_t>(offset));
            end = static_cast<std::size_t>(offset + length);
        }
        offset += length;
    }
    // For " a b " first is 1 and end is 4, giving "a b" with its inner space. With no content
    // first stays at the size and end at 0, so the result is empty.
    return first >= end ? std::string_view{} : query.substr(first, end - first);
}

std::string fold(std::string_view text) {
    // ASCII has no accents to strip, so lowering A to Z is enough and the library call is skipped.
    if (isAscii(text)) {
        std::string folded(text);
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return folded;
    }
    // The library allocates this buffer and the caller must free it, on the failure path as well.
    // Decomposing first splits an accented letter from its mark so the mark can be stripped: "É"
    // becomes "e".
    utf8proc_uint8_t* mapped = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                     static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                                     static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD |
                                                                    UTF8PROC_STRIPMARK | UTF8PROC_IGNORE));
    if (length < 0 || mapped == nullptr) {
        // Malformed UTF-8 is compared as it stands rather than dropped.
        std::free(mapped);
        return std::string(text);
    }
    std::string folded(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
    std::free(mapped);
    return folded;
}

bool matches(std::string_view query, std::string_view text) {
    const std::string_view trimmedQuery = trimmed(query);
    // A blank query matches every text, so an empty search field filters nothing out.
    if (trimmedQuery.empty()) {
        return true;
    }
    return foldedContains(fold(text), fold(trimmedQuery));
}

} // namespace PeloxPatternKit::SearchMatching
