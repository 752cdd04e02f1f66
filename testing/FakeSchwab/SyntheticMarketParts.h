// What the synthetic market's sources share (SyntheticMarket.cpp, the model;
// SyntheticMarketPayloads.cpp, the broker's answers): the market's constants
// and draws, the hash its randomness comes from, day and time texts, and
// option pricing. Only those files include this.
#pragma once

#include "testing/FakeSchwab/SyntheticMarket.h"

#include "SchwabKit/SchwabOptionSymbolFormatter.h"
#include "options-data/OptionSymbolParser.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <set>

namespace Testing::SyntheticMarketParts {

using Json = Coding::Json;
using OptionsDataKit::OptionRight;
using namespace std::chrono;

// The first day of the market's history; every walk starts here.
inline constexpr year_month_day firstDay{year{2015}, January, day{2}};
// Days after this one are not generated (the calendar's rules end in 2100).
inline constexpr year_month_day lastDay{year{2099}, December, day{31}};
// How strongly the log price is pulled back towards the base price each day.
inline constexpr double meanReversion = 0.01;
// The number of minute-bar days one price-history answer may span.
inline constexpr int maximumMinuteDays = 60;
// Generated sessions kept at once.
inline constexpr std::size_t pathCacheLimit = 256;

// The draws of the market, each its own stream of the hash.
enum Draw : std::uint64_t {
    dayReturn = 1,
    openGap,
    minuteStep,
    minuteHigh,
    minuteLow,
    minuteVolume,
    dayVolume,
    volatilityLevel,
    tick,
    offHours,
    openInterest,
    contractVolume,
    quoteSize,
    lastOffset,
};

inline std::uint64_t splitmix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

inline std::uint64_t nameHash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

inline const SignalKit::MarketTimeZone& newYork() {
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    return zone;
}

inline Clock::Instant atNewYorkTime(year_month_day day, minutes sinceMidnight) {
    return newYork().toInstant(SignalKit::LocalTime(local_days(day)) + sinceMidnight);
}

inline double roundTo(double value, double step) {
    return std::round(value / step) * step;
}

inline double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

inline std::int64_t millis(Clock::Instant instant) {
    return Clock::toEpochMilliseconds(instant);
}

inline double seconds(Clock::Duration duration) {
    return duration_cast<std::chrono::duration<double>>(duration).count();
}

// "540.0", "212.5", "17.25": the broker's strike keys.
// A point whatever the locale: the keys are wire values.
inline std::string strikeKey(double strike) {
    if (std::fabs(strike - std::round(strike)) < 1e-9) {
        return Coding::fixedText(strike, 1);
    }
    std::string key = Coding::fixedText(strike, 3);
    while (key.back() == '0') {
        key.pop_back();
    }
    return key;
}

inline std::string dayText(year_month_day day) {
    return SignalKit::MarketCalendar::dayKeyString(day);
}

// "2024-06-14T20:00:00.000+00:00", as the broker writes expirations.
inline std::string utcText(Clock::Instant instant) {
    const auto secondsSinceEpoch = floor<std::chrono::seconds>(instant);
    const auto dayPart = floor<days>(secondsSinceEpoch);
    const year_month_day date(dayPart);
    const hh_mm_ss time(secondsSinceEpoch - dayPart);
    char text[48];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d.000+00:00", dayText(date).c_str(),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// "2024-03-05T09:30:00-05:00": New York wall time with its offset.
inline std::string newYorkText(year_month_day day, minutes sinceMidnight) {
    const auto instant = atNewYorkTime(day, sinceMidnight);
    const auto offset = duration_cast<minutes>(newYork().toLocal(instant).time_since_epoch() -
                                               instant.time_since_epoch());
    const hh_mm_ss wall(sinceMidnight);
    const auto absolute = std::abs(offset.count());
    char text[48];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:00%c%02d:%02d", dayText(day).c_str(),
                  static_cast<int>(wall.hours().count()), static_cast<int>(wall.minutes().count()),
                  offset.count() < 0 ? '-' : '+', static_cast<int>(absolute / 60), static_cast<int>(absolute % 60));
    return text;
}

inline bool isFriday(year_month_day day) {
    return weekday(sys_days(day)) == Friday;
}

// The expiring day of a Friday expiration: the Friday, or the Thursday before
// when the Friday is a holiday.
inline std::optional<year_month_day> fridayExpiration(year_month_day day) {
    if (!SignalKit::MarketCalendar::isTradingDay(day)) {
        return std::nullopt;
    }
    if (isFriday(day)) {
        return day;
    }
    const year_month_day friday(sys_days(day) + days(1));
    if (weekday(sys_days(day)) == Thursday && !SignalKit::MarketCalendar::isTradingDay(friday)) {
        return day;
    }
    return std::nullopt;
}

inline bool isMonthlyExpiration(year_month_day day) {
    const auto dayOfMonth = static_cast<unsigned>(day.day());
    if (isFriday(day)) {
        return dayOfMonth >= 15 && dayOfMonth <= 21;
    }
    const year_month_day friday(sys_days(day) + days(1));
    return weekday(sys_days(day)) == Thursday && isMonthlyExpiration(friday) &&
           !SignalKit::MarketCalendar::isTradingDay(friday);
}

inline double normalCdf(double x) {
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

inline double normalPdf(double x) {
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * std::numbers::pi);
}

struct Pricing {
    double value = 0;
    double delta = 0;
    double gamma = 0;
    double theta = 0;
    double vega = 0;
    double rho = 0;
};

// Black-Scholes without dividends; theta per calendar day, vega per
// volatility point, rho per percentage point of the rate.
inline Pricing blackScholes(OptionRight right, double spot, double strike, double years, double volatility, double rate) {
    const bool call = right == OptionRight::call;
    Pricing p;
    if (years <= 0 || volatility <= 0) {
        p.value = std::max(0.0, call ? spot - strike : strike - spot);
        p.delta = p.value > 0 ? (call ? 1.0 : -1.0) : 0.0;
        return p;
    }
    const double root = std::sqrt(years);
    const double d1 = (std::log(spot / strike) + (rate + 0.5 * volatility * volatility) * years) / (volatility * root);
    const double d2 = d1 - volatility * root;
    const double discount = std::exp(-rate * years);
    const double density = normalPdf(d1);
    if (call) {
        p.value = spot * normalCdf(d1) - strike * discount * normalCdf(d2);
        p.delta = normalCdf(d1);
        p.theta = (-spot * density * volatility / (2 * root) - rate * strike * discount * normalCdf(d2)) / 365.0;
        p.rho = strike * years * discount * normalCdf(d2) / 100.0;
    } else {
        p.value = strike * discount * normalCdf(-d2) - spot * normalCdf(-d1);
        p.delta = normalCdf(d1) - 1.0;
        p.theta = (-spot * density * volatility / (2 * root) + rate * strike * discount * normalCdf(-d2)) / 365.0;
        p.rho = -strike * years * discount * normalCdf(-d2) / 100.0;
    }
    p.value = std::max(p.value, 0.0);
    p.gamma = density / (spot * volatility * root);
    p.vega = spot * density * root / 100.0;
    return p;
}

inline double yearsBetween(Clock::Instant from, Clock::Instant to) {
    return std::max(0.0, seconds(to - from)) / (365.0 * 86400.0);
}

// Options trade in cents below 3 dollars and in nickels above.
inline double optionTick(double price) {
    return price < 3.0 ? 0.01 : 0.05;
}

inline double rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

inline std::string descriptionOf(const SyntheticOptionQuote& option) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %02u/%02u/%04d ", option.underlying.c_str(),
                  static_cast<unsigned>(option.expiration.month()), static_cast<unsigned>(option.expiration.day()),
                  static_cast<int>(option.expiration.year()));
    return text + Coding::fixedText(option.strike, 2) + (option.right == OptionRight::call ? " C" : " P");
}

} // namespace Testing::SyntheticMarketParts
