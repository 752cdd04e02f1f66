/*
 * Cuts text into lines and checks or repairs UTF-8, working on bytes throughout. One newline
 * recogniser serves both the whole-text splitters and the assembler for logs that arrive in
 * pieces; they differ in how they treat a cut-off newline at the end, which the splitters take as
 * text and the assembler holds back. The assembler keeps its unfinished line and a carriage return
 * flag between reads, and repairs a line only once it is complete, so a character cut by a read is
 * not damaged.
 */
#include "AlgorithmStudioKit/TextLines.h"

namespace AlgorithmStudioKit {

namespace {

// The length of the newline sequence starting at `i`, 0 when there is none,
// and -1 when the bytes end in what may be the start of a multi-byte newline.
int newlineLength(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\v' || c == '\f') return 1;
    // A carriage return ending the text counts as a whole break and not as an unfinished one, so
    // feed() has to remember it and skip a line feed that opens the next read.
    if (c == '\r') return (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    if (c == 0xC2) {
        if (i + 1 >= text.size()) return -1;
        // The same lead byte starts ordinary characters too, so only the second byte 0x85 makes it
        // a newline.
        return static_cast<unsigned char>(text[i + 1]) == 0x85 ? 2 : 0;
    }
    if (c == 0xE2) {
        if (i + 1 >= text.size()) return -1;
        if (static_cast<unsigned char>(text[i + 1]) != 0x80) return 0;
        if (i + 2 >= text.size()) return -1;
        const auto third = static_cast<unsigned char>(text[i + 2]);
        return (third == 0xA8 || third == 0xA9) ? 3 : 0;
    }
    return 0;
}

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const int length = newlineLength(text, i);
        if (length > 0) {
            // Two breaks in a row leave i equal to start, which is how empty lines are dropped:
            // "a\n\nb" gives "a" and "b".
            if (i > start) lines.emplace_back(text.substr(start, i - start));
            i += static_cast<std::size_t>(length);
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> splitAtEveryNewline(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        int length = newlineLength(text, i);
        // Cutting the pair's length to 1 leaves the line feed to be met as a second break, so
        // "a\r\nb" gives "a", "" and "b".
        if (length > 0 && text[i] == '\r') length = 1;
        if (length > 0) {
            lines.emplace_back(text.substr(start, i - start));
            i += static_cast<std::size_t>(length);
            start = i;
        } else {
            ++i;
        }
    }
    // The rest is added even when empty, so an empty text gives one empty line and "a\n" gives "a"
    // and "".
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> lastLines(std::string_view text, std::size_t limit) {
    auto lines = splitLines(text);
    // With five lines and a limit of 2 the first three are erased; a limit of 0 erases them all.
    if (lines.size() > limit) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(limit));
    return lines;
}

namespace {

// The length of the valid UTF-8 sequence at `i`, or 0 when it is invalid or cut off.
std::size_t validSequenceLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // The narrowed second-byte ranges here and below refuse overlong forms (after E0 and F0),
        // surrogates (after ED) and values above U+10FFFF (after F4).
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (next < lo || next > hi) return 0;
    }
    return length;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto length = validSequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string sanitizedUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto length = validSequenceLength(bytes, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Moving on by a single byte lets a valid character right after a bad byte survive;
            // each bad byte gives its own U+FFFD.
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

// The result is a view into the caller's bytes and must not outlive them.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::vector<std::string> LogLineAssembler::feed(std::string_view bytes) {
    std::vector<std::string> lines;
    // An empty read returns before the flag is touched, so a pair split around it is still joined.
    if (bytes.empty()) return lines;
    if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (bytes.front() == '\n') bytes.remove_prefix(1);
    }
    // What the buffer already holds has no complete newline, except perhaps
    // the first bytes of a multi-byte one at its very end.
    std::size_t scanFrom = buffer_.size() >= 2 ? buffer_.size() - 2 : 0;
    buffer_.append(bytes);
    const std::string_view text(buffer_);
    std::size_t start = 0;
    std::size_t i = scanFrom;
    while (i < text.size()) {
        int length = newlineLength(text, i);
        // The unfinished newline stays in the buffer, and the next read scans again from its first
        // byte.
        if (length < 0) break;
        if (length > 0) {
            if (i > start) lines.push_back(sanitizedUtf8(text.substr(start, i - start)));
            // A carriage return ending the read may be the first half of a pair.
            if (text[i] == '\r' && length == 1 && i + 1 == text.size()) skipLineFeed_ = true;
            i += static_cast<std::size_t>(length);
            start = i;
        } else {
            ++i;
        }
    }
    // Drops what was handed out only after the loop, since the view reads from this buffer; with
    // no newline found, start is 0 and all bytes stay.
    buffer_.erase(0, start);
    return lines;
}

std::vector<std::string> LogLineAssembler::finish() {
    std::vector<std::string> lines;
    if (!buffer_.empty()) lines.push_back(sanitizedUtf8(buffer_));
    buffer_.clear();
    skipLineFeed_ = false;
    return lines;
}

} // namespace AlgorithmStudioKit
