/*
 * Converts between calendar fields and microseconds since 1970 by way of a day count. Both
 * directions work in eras of 400 years, which have 146097 days each, and in years that start in
 * March, so the leap day falls at the end of a year. toInstant() validates the fields first;
 * fromInstant() splits off the days and derives the date from them.
 */
#include "platform/Coding/CivilTime.h"

namespace Coding {

namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;
constexpr std::int64_t secondsPerDay = 86'400;
// Years this far from 1970 stay well inside the 64-bit microsecond range.
constexpr std::int64_t maxYearMagnitude = 200'000;

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm, valid for
// the whole proleptic Gregorian calendar).
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // January and February count as months 10 and 11 of the year before: 1970-01-01 becomes year
    // 1969, era 4, day 135080 of the era, and 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 31 for April, 61
    // for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    // Division truncates toward zero, so an inexact negative quotient is lowered by one: -1
    // microsecond falls on day -1 and reads 23:59:59.999999, not a negative time on day 0.
    const std::int64_t quotient = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

} // namespace

bool CivilTime::isValid() const {
    // The month must be checked before daysInMonth(), which uses it as an array index.
    return year >= -maxYearMagnitude && year <= maxYearMagnitude && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && microsecond >= 0 && microsecond < microsecondsPerSecond;
}

std::optional<Clock::Instant> CivilTime::toInstant(std::int32_t utcOffsetSeconds) const {
    if (!isValid()) {
        return std::nullopt;
    }
    // East is positive, so the offset is subtracted: 02:00 at +3600 is 01:00 UTC.
    const std::int64_t seconds = daysFromCivil(year, month, day) * secondsPerDay + hour * 3600 + minute * 60 +
                                 second - utcOffsetSeconds;
    return Clock::fromEpochMicroseconds(seconds * microsecondsPerSecond + microsecond);
}

CivilTime CivilTime::fromInstant(Clock::Instant instant, std::int32_t utcOffsetSeconds) {
    const std::int64_t local = Clock::toEpochMicroseconds(instant) + std::int64_t{utcOffsetSeconds} * microsecondsPerSecond;
    const std::int64_t microsecondsPerDay = secondsPerDay * microsecondsPerSecond;
    const std::int64_t days = floorDivide(local, microsecondsPerDay);
    std::int64_t withinDay = local - days * microsecondsPerDay;

    CivilTime time;
    time.microsecond = static_cast<std::int32_t>(withinDay % microsecondsPerSecond);
    withinDay /= microsecondsPerSecond;
    time.second = static_cast<int>(withinDay % 60);
    time.minute = static_cast<int>(withinDay / 60 % 60);
    time.hour = static_cast<int>(withinDay / 3600);

    // The inverse of daysFromCivil.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Removes the leap days before dividing by 365. The last term matters only on day 146096, the
    // leap day closing an era, which would otherwise give year 400 instead of 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthPrime = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * monthPrime + 2) / 5 + 1);
    time.month = static_cast<int>(monthPrime < 10 ? monthPrime + 3 : monthPrime - 9);
    time.year = yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0);
    return time;
}

} // namespace Coding
