/*
 * Replaces full account identifiers in JSON text with their masked forms and assembles exported
 * entries into one array. maskText() copies its input in a single pass, tracking whether it is
 * inside a string, and tests the masks only where a token starts. The replacement is quoted to
 * suit its place: bare in ordinary string content, in quotes outside strings, and in escaped
 * quotes where a string itself holds JSON.
 */
#include "RobinhoodKit/RobinhoodExportMasking.h"

#include <algorithm>
#include <cctype>

namespace RobinhoodKit::RobinhoodExportMasking {

namespace {

bool isToken(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isEscapedBlank(std::string_view text, std::size_t backslash) {
    return backslash + 1 < text.size() && text[backslash] == '\\' &&
           (text[backslash + 1] == 'n' || text[backslash + 1] == 'r' || text[backslash + 1] == 't');
}

// Whether the match [start, end) inside a string is a value of JSON text held
// in that string: after "," ":" or "[" and before "," "}" or "]", with blanks
// and escaped line breaks and tabs between.
bool isEmbeddedValue(std::string_view text, std::size_t start, std::size_t end) {
    // Looks left past blanks for the opening separator, then right for the closing one. A number
    // that fills its whole string meets the quotes instead and is not an embedded value.
    std::size_t k = start;
    while (true) {
        if (k == 0) return false;
        const char c = text[k - 1];
        if (c == ' ') {
            --k;
        } else if (k >= 2 && isEscapedBlank(text, k - 2)) {
            k -= 2;
        } else {
            if (c != ',' && c != ':' && c != '[') return false;
            break;
        }
    }
    for (std::size_t j = end;;) {
        if (j >= text.size()) return false;
        if (text[j] == ' ') {
            ++j;
        } else if (isEscapedBlank(text, j)) {
            j += 2;
        } else {
            return text[j] == ',' || text[j] == '}' || text[j] == ']';
        }
    }
}

} // namespace

std::string maskText(std::string_view text, const std::vector<RobinhoodAccountMask>& masks) {
    std::vector<RobinhoodAccountMask> usable;
    // Identifiers of five characters or fewer are left unmasked.
    std::copy_if(masks.begin(), masks.end(), std::back_inserter(usable), [](const auto& m) { return m.full.size() > 5; });
    // Longest first matters when one identifier begins another: "12345678" would otherwise match
    // within "12345678-01", since "-" ends a token. allDigits runs parallel to this order and must
    // be filled after the sort.
    usable = RobinhoodAccountIdentifiers::sortedLongestFirst(std::move(usable));
    if (usable.empty()) return std::string(text);
    std::vector<bool> allDigits;
    for (const auto& mask : usable) allDigits.push_back(std::all_of(mask.full.begin(), mask.full.end(), isDigit));

    std::string out;
    out.reserve(text.size() + text.size() / 16);
    const std::size_t n = text.size();
    bool inString = false;
    std::size_t escapeEnd = std::string_view::npos;
    std::size_t j = 0;
    while (j < n) {
        const char b = text[j];
        if (b == '"') {
            out.push_back(b);
            inString = !inString;
            ++j;
            continue;
        }
        // The escaped character is copied along with its backslash so that \" doesn't end the
        // string. escapeEnd lets a token start right after the pair; otherwise the "n" of \n would
        // hide an identifier behind it.
        if (inString && b == '\\') {
            out.push_back(b);
            if (j + 1 < n) out.push_back(text[j + 1]);
            j = std::min(j + 2, n);
            escapeEnd = j;
            continue;
        }
        const bool tokenStart = isToken(b) && (j == 0 || j == escapeEnd || !isToken(text[j - 1]));
        if (!tokenStart) {
            out.push_back(b);
            ++j;
            continue;
        }
        bool handled = false;
        for (std::size_t m = 0; m < usable.size() && !handled; ++m) {
            const auto& full = usable[m].full;
            const std::size_t end = j + full.size();
            // The match must also end at a token boundary, so 123456 is not found inside 1234567.
            if (end > n || text.compare(j, full.size(), full) != 0 || (end < n && isToken(text[end]))) continue;
            handled = true;
            if (allDigits[m]) {
                const bool fraction = end + 1 < n && text[end] == '.' && isDigit(text[end + 1]);
                const bool afterPoint = j > 0 && text[j - 1] == '.';
                const bool negative = !inString && j > 0 && text[j - 1] == '-';
                // An all-digit match that is part of a decimal or a negative number is an amount,
                // so 123456.78 stays as it is. Since `handled` is already set, the character isn't
                // copied again below, and the remaining digits no longer count as a token start.
                if (fraction || afterPoint || negative) {
                    out.push_back(b);
                    ++j;
                    break;
                }
            }
            const auto& masked = usable[m].masked;
            if (!inString) {
                // Quotes turn the bare number into a JSON string, so the mask may hold characters
                // a number can't.
                out += '"' + masked + '"';
            } else if (isEmbeddedValue(text, j, end)) {
                out += "\\\"" + masked + "\\\"";
            } else {
                out += masked;
            }
            j = end;
        }
        if (!handled) {
            out.push_back(b);
            ++j;
        }
    }
    return out;
}

std::string pageFileText(const std::vector<std::string>& entries) {
    // Entries are inserted as they are and must already be JSON text. An empty list still gives a
    // valid empty array.
    std::string text = "[\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += ",\n";
        text += entries[i];
    }
    text += "\n]\n";
    return text;
}

} // namespace RobinhoodKit::RobinhoodExportMasking
