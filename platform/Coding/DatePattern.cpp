/*
 * Turns a pattern string once into a list of tokens, literals and fixed-width digit fields, and
 * then walks that same list to read a date or to write one. A bad pattern is refused in make;
 * parse and format work from its tokens and never look at the pattern text again. Both use
 * CivilTime, with the pattern's own UTC offset, to get between separate calendar fields and an
 * instant.
 */
#include "platform/Coding/DatePattern.h"

#include "platform/Coding/CivilTime.h"

namespace Coding {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

tl::expected<DatePattern, DatePattern::Error> DatePattern::make(std::string_view pattern, std::int32_t utcOffsetSeconds) {
    DatePattern result;
    result.pattern_ = std::string(pattern);
    result.utcOffsetSeconds_ = utcOffsetSeconds;

    // Joins neighbouring literal text into one token, so "yyyy-'T'" gives a year and the single
    // literal "-T".
    auto appendLiteral = [&result](std::string_view text) {
        if (result.tokens_.empty() || result.tokens_.back().kind != Token::Kind::literal) {
            result.tokens_.push_back(Token{Token::Kind::literal, {}});
        }
        result.tokens_.back().literal += text;
    };

    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        if (c == '\'') {
            // The doubled quote is tested before the opening one; otherwise '' would count as an
            // empty quoted section and add no text.
            if (at + 1 < pattern.size() && pattern[at + 1] == '\'') {
                appendLiteral("'");
                at += 2;
                continue;
            }
            const auto close = pattern.find('\'', at + 1);
            if (close == std::string_view::npos) {
                return tl::unexpected(Error::unterminatedQuote);
            }
            appendLiteral(pattern.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        if (!isAsciiLetter(c)) {
            appendLiteral(pattern.substr(at, 1));
            ++at;
            continue;
        }
        // A field is the whole run of one letter, so "yyyyMMdd" splits where the letter changes,
        // and "yyy" is refused rather than cut to "yy".
        std::size_t runEnd = at;
        while (runEnd < pattern.size() && pattern[runEnd] == c) {
            ++runEnd;
        }
        const std::string_view run = pattern.substr(at, runEnd - at);
        Token::Kind kind;
        if (run == "yyyy") {
            kind = Token::Kind::year4;
        } else if (run == "yy") {
            kind = Token::Kind::year2;
        } else if (run == "MM") {
            kind = Token::Kind::month;
        } else if (run == "dd") {
            kind = Token::Kind::day;
        } else if (run == "HH") {
            kind = Token::Kind::hour;
        } else if (run == "mm") {
            kind = Token::Kind::minute;
        } else if (run == "ss") {
            kind = Token::Kind::second;
        } else if (run == "SSS") {
            kind = Token::Kind::millisecond;
        } else {
            return tl::unexpected(Error::unsupportedField);
        }
        result.tokens_.push_back(Token{kind, {}});
        at = runEnd;
    }
    return result;
}

// Eats the text from the front, token by token, and gives up at the first mismatch. When a field
// occurs twice, the later value stands.
std::optional<Clock::Instant> DatePattern::parse(std::string_view text) const {
    CivilTime time;
    for (const auto& token : tokens_) {
        if (token.kind == Token::Kind::literal) {
            // substr shortens itself to what is left, so text that ends inside a literal compares
            // unequal and fails here.
            if (text.substr(0, token.literal.size()) != token.literal) {
                return std::nullopt;
            }
            text.remove_prefix(token.literal.size());
            continue;
        }
        const std::size_t width = token.kind == Token::Kind::year4         ? 4
                                  : token.kind == Token::Kind::millisecond ? 3
                                                                           : 2;
        // The length is checked first, because the digit loop and remove_prefix both need width
        // characters to be there.
        if (text.size() < width) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        text.remove_prefix(width);
        switch (token.kind) {
        case Token::Kind::year4:
            time.year = value;
            break;
        case Token::Kind::year2:
            time.year = 2000 + value;
            break;
        case Token::Kind::month:
            time.month = value;
            break;
        case Token::Kind::day:
            time.day = value;
            break;
        case Token::Kind::hour:
            time.hour = value;
            break;
        case Token::Kind::minute:
            time.minute = value;
            break;
        case Token::Kind::second:
            time.second = value;
            break;
        case Token::Kind::millisecond:
            // The field counts milliseconds and CivilTime holds microseconds, so "250" is stored
            // as 250000.
            time.microsecond = value * 1000;
            break;
        case Token::Kind::literal:
            break;
        }
    }
    // Leftover characters fail the parse: "20240305x" does not match yyyyMMdd.
    if (!text.empty()) {
        return std::nullopt;
    }
    return time.toInstant(utcOffsetSeconds_);
}

std::string DatePattern::format(Clock::Instant instant) const {
    const CivilTime time = CivilTime::fromInstant(instant, utcOffsetSeconds_);
    std::string text;
    // Collects the digits lowest first and copies them out in reverse, after the zeros that fill
    // up to width. The width is a minimum, so the year 12024 keeps its five digits.
    auto appendDigits = [&text](std::int64_t value, int width) {
        if (value < 0) {
            text += '-';
            value = -value;
        }
        char buffer[24];
        int count = 0;
        // The body runs once even for 0, which gives one digit, and the padding then makes it
        // "00".
        do {
            buffer[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int padding = count; padding < width; ++padding) {
            text += '0';
        }
        while (count > 0) {
            text += buffer[--count];
        }
    };
    for (const auto& token : tokens_) {
        switch (token.kind) {
        case Token::Kind::literal:
            text += token.literal;
            break;
        case Token::Kind::year4:
            appendDigits(time.year, 4);
            break;
        case Token::Kind::year2:
            // The remainder of a negative year is negative in C++, so 100 is added and the
            // remainder taken again: -1 becomes 99.
            appendDigits(((time.year % 100) + 100) % 100, 2);
            break;
        case Token::Kind::month:
            appendDigits(time.month, 2);
            break;
        case Token::Kind::day:
            appendDigits(time.day, 2);
            break;
        case Token::Kind::hour:
            appendDigits(time.hour, 2);
            break;
        case Token::Kind::minute:
            appendDigits(time.minute, 2);
            break;
        case Token::Kind::second:
            appendDigits(time.second, 2);
            break;
        case Token::Kind::millisecond:
            // Integer division drops anything below a millisecond: 250999 microseconds are written
            // as "250".
            appendDigits(time.microsecond / 1000, 3);
            break;
        }
    }
    return text;
}

} // namespace Coding
