/*
 * Tests, trims and converts text character by character, keeping no state between calls. The
 * note-key test builds on the trimming, which in turn builds on the space test. The integer parser
 * stands apart and takes its text untrimmed, so a space on either side makes it return nothing.
 */
#include "PeloxComponents/DesignTokens/TokenText.h"

namespace PeloxComponents::TokenText {

bool isHorizontalSpace(QChar character) {
    // The tab needs its own test because Unicode classes it as a control character, not as a space
    // separator.
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // The bound keeps the index inside the text. Text made only of spaces ends with first equal to
    // last, which gives an empty result.
    while (first < last && isHorizontalSpace(text[first])) {
        ++first;
    }
    while (last > first && isHorizontalSpace(text[last - 1])) {
        --last;
    }
    return text.mid(first, last - first);
}

bool isNoteKey(const QString& key) {
    const QString trimmed = trimmedHorizontally(key);
    return trimmed.startsWith(u"//") || trimmed.startsWith(u'$');
}

std::optional<qint64> parseIntWithRadix(const QString& text, int radix) {
    if (radix < 2 || radix > 36 || text.isEmpty()) {
        return std::nullopt;
    }
    qsizetype index = 0;
    bool negative = false;
    if (text[0] == u'+' || text[0] == u'-') {
        negative = text[0] == u'-';
        index = 1;
    }
    // A sign with no digit after it is not a number.
    if (index == text.size()) {
        return std::nullopt;
    }
    qint64 result = 0;
    for (; index < text.size(); ++index) {
        const char16_t c = text[index].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'z') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'Z') {
            digit = c - u'A' + 10;
        }
        // Catches both a character that is no digit at all (-1) and one too large for the radix,
        // such as "8" in radix 8 or "g" in radix 16.
        if (digit < 0 || digit >= radix) {
            return std::nullopt;
        }
        // A negative number is built downwards, subtracting its digits, because the lowest 64-bit
        // value has no positive counterpart: collecting the digits first and negating at the end
        // would refuse it. For "-12" in radix 10 the result goes 0, -1, -12.
        qint64 next = 0;
        if (__builtin_mul_overflow(result, static_cast<qint64>(radix), &next) ||
            (negative ? __builtin_sub_overflow(next, static_cast<qint64>(digit), &next)
                      : __builtin_add_overflow(next, static_cast<qint64>(digit), &next))) {
            return std::nullopt;
        }
        result = next;
    }
    return result;
}

} // namespace PeloxComponents::TokenText
