/*
 * Provides small UTF-8 helpers that work on bytes without a Unicode library. The lead byte tells
 * how long a sequence is, and both character functions rely on that length. Capitalising decodes
 * one- and two-byte sequences, adjusts the code point and encodes it again, while longer sequences
 * are copied through.
 */
#include "CardGridKit/Cards/Models/CardText.h"

namespace CardGridCards {

namespace {

// The high bits of the lead byte give the length. A stray continuation byte or other unmatched
// value counts as 1, so a caller's loop still moves forward.
std::size_t cardTextCodePointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

void appendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::string firstCharacter(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::size_t length = cardTextCodePointLength(static_cast<unsigned char>(text.front()));
    // The length is capped at the text's size, so a sequence cut short returns the bytes that are
    // there.
    return std::string(text.substr(0, std::min(length, text.size())));
}

std::string upperCased(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = std::min(cardTextCodePointLength(lead), text.size() - i);
        char32_t c = lead;
        if (length == 2) {
            // Joins five bits of the lead with six of the next byte: C3 A9 gives 0xE9, which
            // becomes 0xC9 below and is written as C3 89.
            c = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
        }
        if (length > 2) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            c -= 32;
        } else if (c == 0xDF) {
            // One letter becomes two, so the result is appended directly and the single code point
            // path is skipped.
            out += "SS";
            i += length;
            continue;
        } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
            c -= 32;
        } else if (c == 0xFF) {
            // The capital of U+00FF lies outside Latin-1, so the usual distance of 32 does not
            // apply.
            c = 0x178;
        } else if (c >= 0x100 && c <= 0x17F && (c & 1) == 1 && c != 0x131 && c != 0x138 && c != 0x149) {
            // Latin Extended-A pairs capitals at even code points (with a
            // run between U+0139 and U+0148 that pairs the other way round).
            if (!(c >= 0x139 && c <= 0x148)) {
                c -= 1;
            }
        } else if (c >= 0x13A && c <= 0x148 && (c & 1) == 0) {
            // In this run the small letters are the even ones: U+013A becomes U+0139.
            c -= 1;
        }
        appendCodePoint(out, c);
        i += length;
    }
    return out;
}

std::string plainInteger(std::int64_t value) {
    return std::to_string(value);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes before each part but the first, so an empty list gives empty text and
        // no separator trails. Empty parts still count.
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

} // namespace CardGridCards
