/*
 * Turns ISO 8601 text into instants and back by way of CivilTime. Parsing runs strictly left to
 * right: a Reader holds the part of the text not yet read, each successful read shortens it, and
 * the first mismatch ends the parse with no result. The reads check shape only, apart from the
 * zone's hours and minutes; the other fields go unchecked to CivilTime::toInstant, together with
 * the offset. Formatting splits the instant into fields and writes them at fixed widths into a
 * local buffer.
 */
#include "platform/Coding/Iso8601.h"

#include "platform/Coding/CivilTime.h"

namespace Coding {

namespace {

// Reads fixed-width ASCII digits and literal characters from the front of a
// text; every read fails once the text does not match.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Consumes the digits only when count of them are there; on failure the text stays where it
    // was, though value may already hold part of the number.
    bool digits(int count, int& value) {
        if (text_.size() < static_cast<std::size_t>(count)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        text_.remove_prefix(static_cast<std::size_t>(count));
        return true;
    }

    // A mismatch consumes nothing, so readZone can try 'Z', '+' and '-' in turn and can ignore the
    // result where a colon is optional.
    bool literal(char expected) {
        if (text_.empty() || text_.front() != expected) {
            return false;
        }
        text_.remove_prefix(1);
        return true;
    }

    bool peek(char expected) const { return !text_.empty() && text_.front() == expected; }
    bool atEnd() const { return text_.empty(); }

    // One or more digits as microseconds; digits past the sixth are dropped.
    bool fraction(std::int32_t& microseconds) {
        std::size_t count = 0;
        microseconds = 0;
        while (count < text_.size() && text_[count] >= '0' && text_[count] <= '9') {
            if (count < 6) {
                microseconds = microseconds * 10 + (text_[count] - '0');
            }
            ++count;
        }
        if (count == 0) {
            return false;
        }
        // Short fractions are scaled up to microseconds: "5" gives 5, then five rounds of padding
        // make it 500000. "1234567" needs none and gives 123456.
        for (std::size_t padding = count; padding < 6; ++padding) {
            microseconds *= 10;
        }
        text_.remove_prefix(count);
        return true;
    }

private:
    std::string_view text_;
};

bool readDate(Reader& reader, CivilTime& time) {
    int year = 0;
    if (!reader.digits(4, year) || !reader.literal('-') || !reader.digits(2, time.month) || !reader.literal('-') ||
        !reader.digits(2, time.day)) {
        return false;
    }
    time.year = year;
    return true;
}

// Yields the zone's distance from UTC in seconds, negative for '-': "-05:30" and "-0530" both give
// -(5 * 3600 + 30 * 60) = -19800. A missing zone is a failure, not UTC.
bool readZone(Reader& reader, std::int32_t& offsetSeconds) {
    if (reader.literal('Z')) {
        offsetSeconds = 0;
        return true;
    }
    int sign = 0;
    if (reader.literal('+')) {
        sign = 1;
    } else if (reader.literal('-')) {
        sign = -1;
    } else {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (!reader.digits(2, hours)) {
        return false;
    }
    reader.literal(':');
    if (!reader.digits(2, minutes) || hours > 23 || minutes > 59) {
        return false;
    }
    offsetSeconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

// Fills the field from its last digit backwards, which pads with zeros on the left: 7 at width 2
// gives "07". The value must not be negative and must fit the width, as higher digits would be
// dropped. Returns the position after the field.
char* writeDigits(char* p, std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

} // namespace

std::optional<Clock::Instant> parseIso8601(std::string_view text, FractionalSeconds fraction) {
    Reader reader(text);
    CivilTime time;
    if (!readDate(reader, time) || !reader.literal('T') || !reader.digits(2, time.hour) || !reader.literal(':') ||
        !reader.digits(2, time.minute) || !reader.literal(':') || !reader.digits(2, time.second)) {
        return std::nullopt;
    }
    // The fraction rule is applied before the point is consumed: a point is an error when
    // forbidden, and its absence is one when required.
    if (reader.peek('.')) {
        if (fraction == FractionalSeconds::forbidden) {
            return std::nullopt;
        }
        reader.literal('.');
        if (!reader.fraction(time.microsecond)) {
            return std::nullopt;
        }
    } else if (fraction == FractionalSeconds::required) {
        return std::nullopt;
    }
    std::int32_t offsetSeconds = 0;
    // Text left over after the zone makes the whole parse fail.
    if (!readZone(reader, offsetSeconds) || !reader.atEnd()) {
        return std::nullopt;
    }
    return time.toInstant(offsetSeconds);
}

std::optional<Clock::Instant> parseIso8601Date(std::string_view text) {
    Reader reader(text);
    CivilTime time;
    if (!readDate(reader, time) || !reader.atEnd()) {
        return std::nullopt;
    }
    return time.toInstant(0);
}

std::optional<std::string> formatIso8601(Clock::Instant instant, bool withMilliseconds) {
    const CivilTime time = CivilTime::fromInstant(instant);
    // writeDigits has four places and no sign for the year, so years outside them are refused
    // before anything is written.
    if (time.year < 0 || time.year > 9999) {
        return std::nullopt;
    }
    // The longest form, with milliseconds, takes 24 characters.
    char buffer[32];
    char* p = buffer;
    p = writeDigits(p, time.year, 4);
    *p++ = '-';
    p = writeDigits(p, time.month, 2);
    *p++ = '-';
    p = writeDigits(p, time.day, 2);
    *p++ = 'T';
    p = writeDigits(p, time.hour, 2);
    *p++ = ':';
    p = writeDigits(p, time.minute, 2);
    *p++ = ':';
    p = writeDigits(p, time.second, 2);
    if (withMilliseconds) {
        *p++ = '.';
        // Integer division truncates, so 999999 microseconds are written as 999 and never carry
        // into the seconds.
        p = writeDigits(p, time.microsecond / 1000, 3);
    }
    *p++ = 'Z';
    return std::string(buffer, p);
}

} // namespace Coding
