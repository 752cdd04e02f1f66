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

namespace Testing {

namespace {

using Json = Coding::Json;
using OptionsDataKit::OptionRight;
using namespace std::chrono;

// The first day of the market's history; every walk starts here.
constexpr year_month_day firstDay{year{2015}, January, day{2}};
// Days after this one are not generated (the calendar's rules end in 2100).
constexpr year_month_day lastDay{year{2099}, December, day{31}};
// How strongly the log price is pulled back towards the base price each day.
constexpr double meanReversion = 0.01;
// The number of minute-bar days one price-history answer may span.
constexpr int maximumMinuteDays = 60;
// Generated sessions kept at once.
constexpr std::size_t pathCacheLimit = 256;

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

std::uint64_t splitmix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t nameHash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

const SignalKit::MarketTimeZone& newYork() {
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    return zone;
}

Clock::Instant atNewYorkTime(year_month_day day, minutes sinceMidnight) {
    return newYork().toInstant(SignalKit::LocalTime(local_days(day)) + sinceMidnight);
}

double roundTo(double value, double step) {
    return std::round(value / step) * step;
}

double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

std::int64_t millis(Clock::Instant instant) {
    return Clock::toEpochMilliseconds(instant);
}

double seconds(Clock::Duration duration) {
    return duration_cast<std::chrono::duration<double>>(duration).count();
}

// "540.0", "212.5", "17.25": the broker's strike keys.
// A point whatever the locale: the keys are wire values.
std::string strikeKey(double strike) {
    if (std::fabs(strike - std::round(strike)) < 1e-9) {
        return Coding::fixedText(strike, 1);
    }
    std::string key = Coding::fixedText(strike, 3);
    while (key.back() == '0') {
        key.pop_back();
    }
    return key;
}

std::string dayText(year_month_day day) {
    return SignalKit::MarketCalendar::dayKeyString(day);
}

// "2024-06-14T20:00:00.000+00:00", as the broker writes expirations.
std::string utcText(Clock::Instant instant) {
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
std::string newYorkText(year_month_day day, minutes sinceMidnight) {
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

bool isFriday(year_month_day day) {
    return weekday(sys_days(day)) == Friday;
}

// The expiring day of a Friday expiration: the Friday, or the Thursday before
// when the Friday is a holiday.
std::optional<year_month_day> fridayExpiration(year_month_day day) {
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

bool isMonthlyExpiration(year_month_day day) {
    const auto dayOfMonth = static_cast<unsigned>(day.day());
    if (isFriday(day)) {
        return dayOfMonth >= 15 && dayOfMonth <= 21;
    }
    const year_month_day friday(sys_days(day) + days(1));
    return weekday(sys_days(day)) == Thursday && isMonthlyExpiration(friday) &&
           !SignalKit::MarketCalendar::isTradingDay(friday);
}

double normalCdf(double x) {
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

double normalPdf(double x) {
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
Pricing blackScholes(OptionRight right, double spot, double strike, double years, double volatility, double rate) {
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

double yearsBetween(Clock::Instant from, Clock::Instant to) {
    return std::max(0.0, seconds(to - from)) / (365.0 * 86400.0);
}

// Options trade in cents below 3 dollars and in nickels above.
double optionTick(double price) {
    return price < 3.0 ? 0.01 : 0.05;
}

double rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

std::string descriptionOf(const SyntheticOptionQuote& option) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %02u/%02u/%04d ", option.underlying.c_str(),
                  static_cast<unsigned>(option.expiration.month()), static_cast<unsigned>(option.expiration.day()),
                  static_cast<int>(option.expiration.year()));
    return text + Coding::fixedText(option.strike, 2) + (option.right == OptionRight::call ? " C" : " P");
}

} // namespace

SyntheticMarket::SyntheticMarket(std::uint64_t seed) : m_seed(seed) {}

const std::vector<SyntheticProfile>& SyntheticMarket::demoProfiles() {
    static const std::vector<SyntheticProfile> profiles = [] {
        std::vector<SyntheticProfile> list;
        list.push_back({"SPY", "SPDR S&P 500 ETF", "ETF", "P", "NYSE Arca", "PAC", 545.0, 0.009, 0.14, 1.0,
                        60'000'000, true, 30'000});
        list.push_back({"QQQ", "Invesco QQQ Trust", "ETF", "Q", "NASDAQ", "NAS", 470.0, 0.012, 0.18, 1.0,
                        40'000'000, true, 15'000});
        list.push_back({"AAPL", "Apple Inc", "COM", "Q", "NASDAQ", "NAS", 215.0, 0.015, 0.24, 2.5, 55'000'000,
                        false, 12'000});
        list.push_back({"NVDA", "NVIDIA Corp", "COM", "Q", "NASDAQ", "NAS", 125.0, 0.03, 0.48, 1.0, 250'000'000,
                        false, 25'000});
        list.push_back({"TSLA", "Tesla Inc", "COM", "Q", "NASDAQ", "NAS", 240.0, 0.032, 0.55, 2.5, 90'000'000,
                        false, 14'000});
        return list;
    }();
    return profiles;
}

bool SyntheticMarket::isValidSymbol(std::string_view symbol) {
    if (symbol.empty() || symbol.size() > 6 || !(symbol[0] >= 'A' && symbol[0] <= 'Z')) {
        return false;
    }
    return std::all_of(symbol.begin(), symbol.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '/';
    });
}

SyntheticProfile SyntheticMarket::profile(std::string_view symbol) const {
    for (const auto& known : demoProfiles()) {
        if (known.symbol == symbol) {
            return known;
        }
    }
    // A character derived from the name: the same symbol always trades alike.
    const auto hash = splitmix(nameHash(symbol));
    SyntheticProfile derived;
    derived.symbol = std::string(symbol);
    derived.description = std::string(symbol) + " (demonstration)";
    derived.assetSubType = "COM";
    derived.exchange = "Q";
    derived.exchangeName = "NASDAQ";
    derived.chainExchangeName = "NAS";
    derived.basePrice = 20.0 + static_cast<double>(hash % 38'000) / 100.0;
    derived.dailyVolatility = 0.015 + static_cast<double>((hash >> 20) % 200) / 10'000.0;
    derived.atmVolatility = derived.dailyVolatility * std::sqrt(252.0) * 1.1;
    derived.strikeStep = derived.basePrice < 25 ? 0.5 : derived.basePrice < 200 ? 1.0 : 2.5;
    derived.averageDailyVolume = 5'000'000 + static_cast<std::int64_t>((hash >> 32) % 25'000'000);
    derived.openInterestScale = 2'000 + static_cast<std::int64_t>((hash >> 40) % 6'000);
    return derived;
}

double SyntheticMarket::uniform(std::string_view symbol, std::uint64_t a, std::uint64_t b, std::uint64_t c) const {
    auto h = splitmix(m_seed ^ nameHash(symbol));
    h = splitmix(h ^ a);
    h = splitmix(h ^ (b * 0x9E3779B97F4A7C15ULL));
    h = splitmix(h ^ (c * 0xC2B2AE3D27D4EB4FULL));
    return (static_cast<double>(h >> 11) + 0.5) * 0x1.0p-53;
}

double SyntheticMarket::normal(std::string_view symbol, std::uint64_t a, std::uint64_t b, std::uint64_t c) const {
    // Box-Muller over two draws of the same place.
    const double u1 = uniform(symbol, a, b, 2 * c);
    const double u2 = uniform(symbol, a, b, 2 * c + 1);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

Clock::Instant SyntheticMarket::sessionOpen(year_month_day day) {
    return atNewYorkTime(day, hours(9) + minutes(30));
}

Clock::Instant SyntheticMarket::sessionClose(year_month_day day) {
    return atNewYorkTime(day, hours(16));
}

year_month_day SyntheticMarket::marketDay(Clock::Instant instant) {
    return SignalKit::MarketCalendar().day(instant);
}

int SyntheticMarket::dayIndex(year_month_day day) {
    if (sys_days(day) < sys_days(firstDay)) {
        return -1;
    }
    if (sys_days(day) > sys_days(lastDay)) {
        day = lastDay;
    }
    if (m_days.empty()) {
        m_days.push_back(sys_days(firstDay));
    }
    while (m_days.back() < sys_days(day)) {
        m_days.push_back(sys_days(SignalKit::MarketCalendar::nextTradingDay(year_month_day(m_days.back()))));
    }
    // The last trading day on or before `day`.
    const auto found = std::upper_bound(m_days.begin(), m_days.end(), sys_days(day));
    return static_cast<int>(found - m_days.begin()) - 1;
}

year_month_day SyntheticMarket::tradingDay(int index) {
    while (static_cast<int>(m_days.size()) <= index) {
        const auto before = m_days.size();
        dayIndex(year_month_day(m_days.empty() ? sys_days(firstDay) : m_days.back() + days(7)));
        if (m_days.size() == before) {
            break; // the end of the generated calendar
        }
    }
    return year_month_day(m_days[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_days.size()) - 1))]);
}

int SyntheticMarket::currentDayIndex(Clock::Instant now) {
    const auto today = marketDay(now);
    const int index = dayIndex(today);
    // Before today's open the last session is yesterday's.
    if (index >= 0 && tradingDay(index) == today && now < sessionOpen(today)) {
        return index - 1;
    }
    return index;
}

double SyntheticMarket::closePrice(std::string_view symbol, int index) {
    const auto character = profile(symbol);
    if (index < 0) {
        return cents(character.basePrice);
    }
    auto found = m_logLevels.find(symbol);
    if (found == m_logLevels.end()) {
        found = m_logLevels.emplace(std::string(symbol), std::vector<double>{}).first;
    }
    auto& levels = found->second;
    while (static_cast<int>(levels.size()) <= index) {
        const double previous = levels.empty() ? 0.0 : levels.back();
        const auto day = static_cast<std::uint64_t>(levels.size());
        levels.push_back(previous * (1.0 - meanReversion) +
                         character.dailyVolatility * normal(symbol, dayReturn, day));
    }
    return cents(character.basePrice * std::exp(levels[static_cast<std::size_t>(index)]));
}

double SyntheticMarket::openPrice(std::string_view symbol, int index) {
    const double gap = 0.3 * profile(symbol).dailyVolatility * normal(symbol, openGap, static_cast<std::uint64_t>(index));
    return cents(closePrice(symbol, index - 1) * std::exp(gap));
}

const SyntheticMarket::DayPath& SyntheticMarket::path(std::string_view symbol, int index) {
    const auto key = std::make_pair(std::string(symbol), index);
    if (const auto found = m_paths.find(key); found != m_paths.end()) {
        return found->second;
    }
    if (m_paths.size() >= pathCacheLimit) {
        m_paths.clear();
    }
    const auto character = profile(symbol);
    const auto day = tradingDay(index);
    const auto dayDraw = static_cast<std::uint64_t>(index);
    const double logOpen = std::log(openPrice(symbol, index));
    const double logClose = std::log(closePrice(symbol, index));

    // More movement and volume near the open and the close: a U-shaped weight.
    std::vector<double> weights(sessionMinutes);
    double totalWeight = 0;
    for (int minute = 0; minute < sessionMinutes; ++minute) {
        const double position = 2.0 * (minute + 0.5) / sessionMinutes - 1.0;
        weights[minute] = 1.0 + 2.0 * position * position;
        totalWeight += weights[minute];
    }
    // A random walk, then bent into a bridge that ends at the day's close.
    std::vector<double> walk(sessionMinutes + 1, 0.0);
    std::vector<double> steps(sessionMinutes);
    for (int minute = 0; minute < sessionMinutes; ++minute) {
        steps[minute] = character.dailyVolatility * std::sqrt(weights[minute] / totalWeight);
        walk[minute + 1] = walk[minute] + steps[minute] * normal(symbol, minuteStep, dayDraw, minute);
    }
    const double dayVolumeTotal = static_cast<double>(character.averageDailyVolume) *
                                  std::exp(0.25 * normal(symbol, dayVolume, dayDraw));
    DayPath made;
    made.minutes.reserve(sessionMinutes);
    const auto open = sessionOpen(day);
    double weightSoFar = 0;
    double previousLevel = 0;
    for (int minute = 0; minute < sessionMinutes; ++minute) {
        weightSoFar += weights[minute];
        const double share = weightSoFar / totalWeight;
        const double level = walk[minute + 1] - share * walk[sessionMinutes] + share * (logClose - logOpen);
        SyntheticBar bar;
        bar.time = open + minutes(minute);
        bar.open = cents(std::exp(logOpen + previousLevel));
        bar.close = cents(std::exp(logOpen + level));
        const double reach = 0.6 * steps[minute];
        bar.high = cents(std::max(bar.open, bar.close) *
                         std::exp(std::fabs(normal(symbol, minuteHigh, dayDraw, minute)) * reach));
        bar.low = cents(std::min(bar.open, bar.close) *
                        std::exp(-std::fabs(normal(symbol, minuteLow, dayDraw, minute)) * reach));
        bar.volume = std::max<std::int64_t>(
            100, static_cast<std::int64_t>(dayVolumeTotal * weights[minute] / totalWeight *
                                           std::exp(0.3 * normal(symbol, minuteVolume, dayDraw, minute))));
        made.minutes.push_back(bar);
        previousLevel = level;
    }
    made.daily.time = atNewYorkTime(day, minutes(0));
    made.daily.open = made.minutes.front().open;
    made.daily.close = made.minutes.back().close;
    made.daily.high = made.daily.open;
    made.daily.low = made.daily.open;
    for (const auto& bar : made.minutes) {
        made.daily.high = std::max(made.daily.high, bar.high);
        made.daily.low = std::min(made.daily.low, bar.low);
        made.daily.volume += bar.volume;
    }
    return m_paths.emplace(key, std::move(made)).first->second;
}

SyntheticBar SyntheticMarket::sessionSoFar(std::string_view symbol, int index, Clock::Instant now) {
    const auto day = tradingDay(index);
    if (now >= sessionClose(day)) {
        return path(symbol, index).daily;
    }
    // Read before the session's minutes: a later path() may drop cached days.
    const double last = lastPrice(symbol, now);
    const auto& session = path(symbol, index);
    const auto elapsed = std::max<std::int64_t>(0, duration_cast<minutes>(now - sessionOpen(day)).count());
    const auto completed = std::min<std::int64_t>(elapsed, sessionMinutes);
    SyntheticBar bar = session.daily;
    bar.open = session.minutes.front().open;
    bar.high = bar.open;
    bar.low = bar.open;
    bar.volume = 0;
    for (std::int64_t minute = 0; minute < completed; ++minute) {
        const auto& piece = session.minutes[static_cast<std::size_t>(minute)];
        bar.high = std::max(bar.high, piece.high);
        bar.low = std::min(bar.low, piece.low);
        bar.volume += piece.volume;
    }
    bar.close = last;
    bar.high = std::max(bar.high, last);
    bar.low = std::min(bar.low, last);
    return bar;
}

double SyntheticMarket::lastPrice(std::string_view symbol, Clock::Instant now) {
    const auto today = marketDay(now);
    const int index = dayIndex(today);
    if (index < 0) {
        return cents(profile(symbol).basePrice);
    }
    const auto secondsSinceEpoch = static_cast<std::uint64_t>(duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    if (tradingDay(index) == today && now >= sessionOpen(today) && now < sessionClose(today)) {
        const auto intoSession = now - sessionOpen(today);
        const auto minute = duration_cast<minutes>(intoSession).count();
        const auto& bar = path(symbol, index).minutes[static_cast<std::size_t>(minute)];
        const double fraction = seconds(intoSession - minutes(minute)) / 60.0;
        const double jitter = 0.15 * (bar.high - bar.low) * normal(symbol, tick, secondsSinceEpoch);
        return cents(std::clamp(bar.open + (bar.close - bar.open) * fraction + jitter, bar.low, bar.high));
    }
    // Outside the session the last close drifts a little, as extended hours would.
    const int last = currentDayIndex(now);
    const double close = path(symbol, last).daily.close;
    return cents(close * (1.0 + 0.00015 * normal(symbol, offHours, secondsSinceEpoch)));
}

SyntheticQuote SyntheticMarket::quote(std::string_view symbol, Clock::Instant now) {
    SyntheticQuote q;
    q.symbol = std::string(symbol);
    q.last = lastPrice(symbol, now);
    q.mark = q.last;
    const double spread = std::max(0.01, cents(q.last * 0.00003));
    q.bid = std::floor((q.last - spread / 2) * 100.0 + 1e-6) / 100.0;
    q.ask = std::ceil((q.last + spread / 2) * 100.0 - 1e-6) / 100.0;
    if (q.ask <= q.bid) {
        q.ask = cents(q.bid + 0.01);
    }
    const auto secondsSinceEpoch = static_cast<std::uint64_t>(duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    q.bidSize = 1 + static_cast<std::int64_t>(uniform(symbol, quoteSize, secondsSinceEpoch, 0) * 20);
    q.askSize = 1 + static_cast<std::int64_t>(uniform(symbol, quoteSize, secondsSinceEpoch, 1) * 20);
    q.lastSize = 100 * (1 + static_cast<std::int64_t>(uniform(symbol, quoteSize, secondsSinceEpoch, 2) * 5));
    const int index = currentDayIndex(now);
    const auto session = sessionSoFar(symbol, index, now);
    q.open = session.open;
    q.high = std::max(session.high, q.last);
    q.low = std::min(session.low, q.last);
    q.totalVolume = session.volume;
    q.previousClose = closePrice(symbol, index - 1);
    q.quoteTime = now;
    q.tradeTime = now - std::chrono::seconds(1);
    return q;
}

std::vector<year_month_day> SyntheticMarket::expirations(std::string_view symbol, Clock::Instant now, int count) {
    const auto character = profile(symbol);
    const auto today = marketDay(now);
    std::set<year_month_day> listed;
    int monthlies = 0;
    auto day = today;
    if (now >= sessionClose(day) || !SignalKit::MarketCalendar::isTradingDay(day)) {
        day = SignalKit::MarketCalendar::nextTradingDay(day);
    }
    for (int guard = 0; guard < 400 && (static_cast<int>(listed.size()) < count || monthlies < 2); ++guard) {
        const bool monthly = fridayExpiration(day).has_value() && isMonthlyExpiration(day);
        const bool regular = character.dailyExpirations || fridayExpiration(day).has_value();
        if (static_cast<int>(listed.size()) < count && regular) {
            listed.insert(day);
        }
        if (monthly && monthlies < 2) {
            listed.insert(day);
            ++monthlies;
        }
        day = SignalKit::MarketCalendar::nextTradingDay(day);
    }
    return {listed.begin(), listed.end()};
}

std::vector<double> SyntheticMarket::strikes(std::string_view symbol, Clock::Instant now, int count) {
    const double step = profile(symbol).strikeStep;
    const double atTheMoney = roundTo(lastPrice(symbol, now), step);
    std::vector<double> list;
    for (int i = 0; i < count; ++i) {
        const double strike = atTheMoney + (i - count / 2) * step;
        if (strike > 0) {
            list.push_back(rounded(strike, 3));
        }
    }
    return list;
}

double SyntheticMarket::atmVolatility(std::string_view symbol, int index) const {
    // The level of implied volatility wanders a little from day to day.
    return profile(symbol).atmVolatility * std::exp(0.08 * normal(symbol, volatilityLevel, static_cast<std::uint64_t>(index)));
}

std::pair<double, double> SyntheticMarket::yearRange(std::string_view symbol, int index) {
    double high = 0;
    double low = std::numeric_limits<double>::max();
    for (int i = std::max(0, index - 251); i <= index; ++i) {
        high = std::max(high, closePrice(symbol, i));
        low = std::min(low, closePrice(symbol, i));
    }
    return {high, low};
}

SyntheticOptionQuote SyntheticMarket::optionQuote(std::string_view underlying, year_month_day expiration,
                                                  OptionRight right, double strike, Clock::Instant now) {
    const auto character = profile(underlying);
    SyntheticOptionQuote o;
    o.underlying = std::string(underlying);
    o.right = right;
    o.strike = strike;
    o.expiration = expiration;
    o.expiresAt = sessionClose(expiration);
    o.monthly = isMonthlyExpiration(expiration);
    o.daysToExpiration = static_cast<int>((sys_days(expiration) - sys_days(marketDay(now))).count());
    o.symbol = SchwabKit::SchwabOptionSymbolFormatter::format(
                   underlying, o.expiresAt,
                   right == OptionRight::call ? OptionsExpressionKit::PutCallSide::call : OptionsExpressionKit::PutCallSide::put,
                   strike)
                   .value_or(std::string());
    const double spot = lastPrice(underlying, now);
    o.underlyingPrice = spot;
    const int index = currentDayIndex(now);
    const double years = yearsBetween(now, o.expiresAt);

    // A smile in log-moneyness: downside strikes richer, both wings lifted.
    // Its slope stays gentle enough that call prices fall and put prices rise
    // with the strike (no arbitrage between neighbouring strikes).
    const auto smile = [&](double price, double atm) {
        const double m = std::log(strike / price);
        return std::clamp(atm * (1.0 - 3.0 * m + 8.0 * m * m), 0.5 * atm, 2.5 * atm);
    };
    const double atm = atmVolatility(underlying, index) * (1.0 + 0.1 * std::exp(-years * 365.0 / 7.0));
    o.volatility = smile(spot, atm);
    const auto pricing = blackScholes(right, spot, strike, years, o.volatility, interestRate);
    o.theoretical = pricing.value;
    o.delta = pricing.delta;
    o.gamma = pricing.gamma;
    o.theta = pricing.theta;
    o.vega = pricing.vega;
    o.rho = pricing.rho;
    o.intrinsic = std::max(0.0, right == OptionRight::call ? spot - strike : strike - spot);
    o.inTheMoney = o.intrinsic > 0;

    // The quote straddles the model price; wider for dearer and farther strikes.
    const double strikesAway = std::fabs(strike - spot) / character.strikeStep;
    const double tickSize = optionTick(o.theoretical);
    const double spread = (0.01 + 0.012 * o.theoretical) * (1.0 + strikesAway / 20.0);
    o.bid = std::max(0.0, std::floor((o.theoretical - spread / 2) / tickSize + 1e-9) * tickSize);
    o.ask = std::ceil((o.theoretical + spread / 2) / tickSize - 1e-9) * tickSize;
    o.bid = cents(o.bid);
    o.ask = std::max(cents(o.ask), 0.01);
    if (o.ask <= o.bid) {
        o.ask = cents(o.bid + tickSize);
    }
    o.mark = rounded((o.bid + o.ask) / 2.0, 3);
    const auto second = static_cast<std::uint64_t>(duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    const auto strikeDraw = static_cast<std::uint64_t>(std::llround(strike * 1000));
    const auto expiryDraw = static_cast<std::uint64_t>(sys_days(expiration).time_since_epoch().count());
    o.last = std::clamp(cents(o.theoretical + (uniform(underlying, lastOffset, strikeDraw, second) - 0.5) * spread * 0.5),
                        o.bid, o.ask);
    o.bidSize = 1 + static_cast<std::int64_t>(uniform(underlying, quoteSize, strikeDraw, second) * 300);
    o.askSize = 1 + static_cast<std::int64_t>(uniform(underlying, quoteSize, strikeDraw, second + 1) * 300);

    // The day before the current session closed: the model at that session's end.
    const int previous = index - 1;
    const auto previousDay = tradingDay(std::max(previous, 0));
    const double previousSpot = closePrice(underlying, previous);
    const double previousYears = yearsBetween(sessionClose(previousDay), o.expiresAt);
    o.previousClose = cents(blackScholes(right, previousSpot, strike, previousYears,
                                         smile(previousSpot, atmVolatility(underlying, previous)),
                                         interestRate)
                                .value);

    o.dayHigh = cents(std::max({o.last, o.previousClose, o.mark}) * 1.04);
    o.dayLow = cents(std::min({o.last, o.previousClose, o.mark}) * 0.96);

    // Open interest peaks at the money and on round strikes, more on monthlies
    // and on downside puts.
    const double width = 12.0 * std::sqrt(1.0 + o.daysToExpiration / 7.0);
    const double distance = (strike - spot) / character.strikeStep;
    double interest = static_cast<double>(character.openInterestScale) * std::exp(-distance * distance / (2 * width * width));
    if (std::fmod(strike, 10.0) == 0.0) {
        interest *= 2.2;
    } else if (std::fmod(strike, 5.0) == 0.0) {
        interest *= 1.6;
    }
    if (o.monthly) {
        interest *= 2.5;
    }
    if (right == OptionRight::put && strike < spot) {
        interest *= 1.2;
    }
    interest *= (1.0 + o.daysToExpiration / 30.0) * (0.6 + 0.8 * uniform(underlying, openInterest, strikeDraw, expiryDraw * 2 + (right == OptionRight::put)));
    o.openInterest = static_cast<std::int64_t>(interest);

    const auto today = marketDay(now);
    double sessionShare = 1.0;
    if (SignalKit::MarketCalendar::isTradingDay(today)) {
        sessionShare = std::clamp(seconds(now - sessionOpen(today)) / (sessionMinutes * 60.0), 0.0, 1.0);
        if (now < sessionOpen(today)) {
            sessionShare = 1.0; // yesterday's volume until today's open
        }
    }
    const double turnover = (0.1 + 0.8 * uniform(underlying, contractVolume, strikeDraw, expiryDraw)) *
                            (o.daysToExpiration == 0 ? 3.0 : 1.0);
    o.totalVolume = static_cast<std::int64_t>(interest * turnover * sessionShare);
    return o;
}

std::optional<SyntheticOptionQuote> SyntheticMarket::optionQuote(std::string_view optionSymbol, Clock::Instant now) {
    const auto key = OptionsDataKit::OptionSymbolParser::parse(optionSymbol);
    if (!key || !isValidSymbol(key->symbol)) {
        return std::nullopt;
    }
    const auto value = key->expiryYYYYMMDD;
    const year_month_day expiration{year{static_cast<int>(value / 10000)}, month{static_cast<unsigned>(value / 100 % 100)},
                                    day{static_cast<unsigned>(value % 100)}};
    if (!expiration.ok()) {
        return std::nullopt;
    }
    return optionQuote(key->symbol, expiration, key->right, static_cast<double>(key->strikeX1000) / 1000.0, now);
}

std::optional<Json> SyntheticMarket::chainPayload(const SyntheticChainQuery& query, Clock::Instant now) {
    if (!isValidSymbol(query.symbol)) {
        return std::nullopt;
    }
    const auto character = profile(query.symbol);
    const auto underlying = quote(query.symbol, now);
    const auto listed = expirations(query.symbol, now, character.dailyExpirations ? 8 : 6);
    const auto strikeList = strikes(query.symbol, now, std::max(1, query.strikeCount.value_or(40)));

    Json calls = Json::object();
    Json puts = Json::object();
    int contracts = 0;
    const auto today = marketDay(now);
    for (const auto expiration : listed) {
        if ((query.fromDate && sys_days(expiration) < sys_days(*query.fromDate)) ||
            (query.toDate && sys_days(expiration) > sys_days(*query.toDate))) {
            continue;
        }
        const auto daysAway = (sys_days(expiration) - sys_days(today)).count();
        const auto mapKey = dayText(expiration) + ":" + std::to_string(daysAway);
        for (const auto right : {OptionRight::call, OptionRight::put}) {
            if (query.contractType && *query.contractType != right) {
                continue;
            }
            auto& side = right == OptionRight::call ? calls : puts;
            Json byStrike = Json::object();
            for (const double strike : strikeList) {
                const auto o = optionQuote(query.symbol, expiration, right, strike, now);
                const double change = o.mark - o.previousClose;
                Json contract{
                    {"putCall", right == OptionRight::call ? "CALL" : "PUT"},
                    {"symbol", o.symbol},
                    {"description", descriptionOf(o)},
                    {"exchangeName", "OPR"},
                    {"bid", o.bid},
                    {"ask", o.ask},
                    {"last", o.last},
                    {"mark", o.mark},
                    {"bidSize", o.bidSize},
                    {"askSize", o.askSize},
                    {"bidAskSize", std::to_string(o.bidSize) + "X" + std::to_string(o.askSize)},
                    {"lastSize", 1},
                    {"highPrice", o.dayHigh},
                    {"lowPrice", o.dayLow},
                    {"openPrice", o.previousClose},
                    {"closePrice", o.previousClose},
                    {"totalVolume", o.totalVolume},
                    {"tradeTimeInLong", millis(now) - 4000},
                    {"quoteTimeInLong", millis(now)},
                    {"netChange", cents(change)},
                    {"volatility", rounded(o.volatility * 100.0, 3)},
                    {"delta", rounded(o.delta, 3)},
                    {"gamma", rounded(o.gamma, 4)},
                    {"theta", rounded(o.theta, 3)},
                    {"vega", rounded(o.vega, 3)},
                    {"rho", rounded(o.rho, 3)},
                    {"openInterest", o.openInterest},
                    {"timeValue", cents(std::max(0.0, o.mark - o.intrinsic))},
                    {"theoreticalOptionValue", rounded(o.theoretical, 3)},
                    {"theoreticalVolatility", rounded(atmVolatility(query.symbol, currentDayIndex(now)) * 100.0, 3)},
                    {"optionDeliverablesList",
                     Json::array({Json{{"symbol", query.symbol}, {"assetType", "STOCK"}, {"deliverableUnits", 100.0}}})},
                    {"strikePrice", strike},
                    {"expirationDate", utcText(o.expiresAt)},
                    {"daysToExpiration", o.daysToExpiration},
                    {"expirationType", o.monthly ? "S" : "W"},
                    {"lastTradingDay", millis(o.expiresAt)},
                    {"multiplier", 100.0},
                    {"settlementType", "P"},
                    {"deliverableNote", ""},
                    {"percentChange", o.previousClose > 0 ? rounded(change / o.previousClose * 100.0, 2) : 0.0},
                    {"markChange", cents(change)},
                    {"markPercentChange", o.previousClose > 0 ? rounded(change / o.previousClose * 100.0, 2) : 0.0},
                    {"intrinsicValue", cents(o.intrinsic)},
                    {"extrinsicValue", cents(std::max(0.0, o.mark - o.intrinsic))},
                    {"optionRoot", query.symbol},
                    {"exerciseType", "A"},
                    {"high52Week", cents(std::max(o.mark, o.previousClose) * 3.0)},
                    {"low52Week", cents(std::min(o.mark, o.previousClose) * 0.2)},
                    {"pennyPilot", true},
                    {"inTheMoney", o.inTheMoney},
                    {"mini", false},
                    {"nonStandard", false}};
                byStrike[strikeKey(strike)] = Json::array({std::move(contract)});
                ++contracts;
            }
            side[mapKey] = std::move(byStrike);
        }
    }

    const int index = currentDayIndex(now);
    const auto [yearHigh, yearLow] = yearRange(query.symbol, index);
    const double change = underlying.last - underlying.previousClose;
    Json payload{{"symbol", query.symbol},
                 {"status", "SUCCESS"}};
    if (query.includeUnderlyingQuote) {
        payload["underlying"] = Json{{"symbol", query.symbol},
                                     {"description", character.description},
                                     {"change", cents(change)},
                                     {"percentChange", rounded(change / underlying.previousClose * 100.0, 4)},
                                     {"close", underlying.previousClose},
                                     {"quoteTime", millis(underlying.quoteTime)},
                                     {"tradeTime", millis(underlying.tradeTime)},
                                     {"bid", underlying.bid},
                                     {"ask", underlying.ask},
                                     {"last", underlying.last},
                                     {"mark", underlying.mark},
                                     {"markChange", cents(change)},
                                     {"markPercentChange", rounded(change / underlying.previousClose * 100.0, 4)},
                                     {"bidSize", underlying.bidSize},
                                     {"askSize", underlying.askSize},
                                     {"highPrice", underlying.high},
                                     {"lowPrice", underlying.low},
                                     {"openPrice", underlying.open},
                                     {"totalVolume", underlying.totalVolume},
                                     {"exchangeName", character.chainExchangeName},
                                     {"fiftyTwoWeekHigh", std::max(yearHigh, underlying.high)},
                                     {"fiftyTwoWeekLow", std::min(yearLow, underlying.low)},
                                     {"delayed", false}};
    }
    payload["strategy"] = "SINGLE";
    payload["interval"] = 0.0;
    payload["isDelayed"] = false;
    payload["isIndex"] = false;
    payload["interestRate"] = interestRate * 100.0;
    payload["underlyingPrice"] = underlying.last;
    payload["volatility"] = rounded(atmVolatility(query.symbol, index) * 100.0, 3);
    payload["daysToExpiration"] = 0.0;
    payload["numberOfContracts"] = contracts;
    payload["assetMainType"] = "EQUITY";
    payload["assetSubType"] = character.assetSubType;
    payload["isChainTruncated"] = false;
    payload["callExpDateMap"] = std::move(calls);
    payload["putExpDateMap"] = std::move(puts);
    return payload;
}

std::vector<SyntheticBar> SyntheticMarket::minuteBars(std::string_view symbol, Clock::Instant from, Clock::Instant to,
                                                      int minutesPerBar, Clock::Instant now) {
    std::vector<SyntheticBar> bars;
    minutesPerBar = std::clamp(minutesPerBar, 1, sessionMinutes);
    const auto end = std::min(to, now);
    if (end < from) {
        return bars;
    }
    const int first = std::max(0, dayIndex(marketDay(from)));
    const int last = dayIndex(marketDay(end));
    for (int index = std::max(first, last - maximumMinuteDays + 1); index <= last; ++index) {
        const auto day = tradingDay(index);
        const auto close = sessionClose(day);
        const auto session = path(symbol, index).minutes;
        for (int start = 0; start < sessionMinutes; start += minutesPerBar) {
            const auto begins = session[static_cast<std::size_t>(start)].time;
            const int count = std::min(minutesPerBar, sessionMinutes - start);
            const auto ends = std::min(close, begins + minutes(count));
            if (begins < from || begins > to || ends > now) {
                continue;
            }
            SyntheticBar bar = session[static_cast<std::size_t>(start)];
            for (int minute = start + 1; minute < start + count; ++minute) {
                const auto& piece = session[static_cast<std::size_t>(minute)];
                bar.high = std::max(bar.high, piece.high);
                bar.low = std::min(bar.low, piece.low);
                bar.close = piece.close;
                bar.volume += piece.volume;
            }
            bars.push_back(bar);
        }
    }
    return bars;
}

std::vector<SyntheticBar> SyntheticMarket::dailyBars(std::string_view symbol, Clock::Instant from, Clock::Instant to,
                                                     Clock::Instant now) {
    std::vector<SyntheticBar> bars;
    const auto end = std::min(to, now);
    if (end < from) {
        return bars;
    }
    const auto firstDayOfRange = marketDay(from);
    int index = dayIndex(firstDayOfRange);
    if (index < 0 || tradingDay(index) != firstDayOfRange) {
        ++index;
    }
    const int last = dayIndex(marketDay(end));
    for (index = std::max(index, 0); index <= last; ++index) {
        const auto day = tradingDay(index);
        if (now < sessionOpen(day)) {
            break;
        }
        bars.push_back(sessionSoFar(symbol, index, now));
    }
    return bars;
}

std::optional<Json> SyntheticMarket::priceHistoryPayload(const SyntheticHistoryQuery& query, Clock::Instant now) {
    if (!isValidSymbol(query.symbol)) {
        return std::nullopt;
    }
    const auto periodType = query.periodType.empty() ? std::string("day") : query.periodType;
    auto frequencyType = query.frequencyType;
    if (frequencyType.empty()) {
        frequencyType = periodType == "day" ? "minute" : periodType == "month" ? "weekly" : "daily";
    }
    const auto end = query.endDate.value_or(now);
    Clock::Instant start;
    if (query.startDate) {
        start = *query.startDate;
    } else if (periodType == "day") {
        const int last = dayIndex(marketDay(end));
        start = atNewYorkTime(tradingDay(std::max(0, last - query.period.value_or(10) + 1)), minutes(0));
    } else if (periodType == "month") {
        start = end - days(30 * query.period.value_or(1));
    } else if (periodType == "ytd") {
        const auto today = marketDay(end);
        start = atNewYorkTime(year_month_day{today.year(), January, day{1}}, minutes(0));
    } else {
        start = end - days(365 * query.period.value_or(1));
    }

    std::vector<SyntheticBar> bars;
    if (frequencyType == "minute") {
        bars = minuteBars(query.symbol, start, end, query.frequency, now);
    } else {
        bars = dailyBars(query.symbol, start, end, now);
        if (frequencyType == "weekly" || frequencyType == "monthly") {
            // One bar per calendar week (from Monday) or month, timed at its first day.
            std::vector<SyntheticBar> grouped;
            std::optional<std::int64_t> group;
            for (const auto& bar : bars) {
                const auto dayOfBar = marketDay(bar.time);
                const auto key = frequencyType == "weekly"
                                     ? static_cast<std::int64_t>((sys_days(dayOfBar) - (weekday(sys_days(dayOfBar)) - Monday)).time_since_epoch().count())
                                     : static_cast<std::int64_t>(int(dayOfBar.year()) * 12 + static_cast<int>(unsigned(dayOfBar.month())));
                if (group != key) {
                    grouped.push_back(bar);
                    group = key;
                    continue;
                }
                auto& into = grouped.back();
                into.high = std::max(into.high, bar.high);
                into.low = std::min(into.low, bar.low);
                into.close = bar.close;
                into.volume += bar.volume;
            }
            bars = std::move(grouped);
        }
    }

    Json candles = Json::array();
    for (const auto& bar : bars) {
        candles.push_back(Json{{"open", bar.open},
                               {"high", bar.high},
                               {"low", bar.low},
                               {"close", bar.close},
                               {"volume", bar.volume},
                               {"datetime", millis(bar.time)}});
    }
    Json payload{{"candles", std::move(candles)}, {"symbol", query.symbol}, {"empty", bars.empty()}};
    if (query.needPreviousClose) {
        const int previous = dayIndex(marketDay(bars.empty() ? start : bars.front().time)) -
                             (bars.empty() ? 0 : 1);
        payload["previousClose"] = closePrice(query.symbol, previous);
        payload["previousCloseDate"] = millis(atNewYorkTime(tradingDay(std::max(previous, 0)), minutes(0)));
    }
    return payload;
}

Json SyntheticMarket::quotesPayload(const std::vector<std::string>& symbols, Clock::Instant now) {
    Json payload = Json::object();
    Json invalid = Json::array();
    for (const auto& symbol : symbols) {
        if (const auto option = optionQuote(symbol, now)) {
            const auto& o = *option;
            const double change = o.mark - o.previousClose;
            payload[symbol] = Json{
                {"assetMainType", "OPTION"},
                {"realtime", true},
                {"ssid", static_cast<std::int64_t>(nameHash(symbol) % 100'000'000)},
                {"symbol", symbol},
                {"quote",
                 Json{{"52WeekHigh", cents(std::max(o.mark, o.previousClose) * 3.0)},
                      {"52WeekLow", cents(std::min(o.mark, o.previousClose) * 0.2)},
                      {"askPrice", o.ask},
                      {"askSize", o.askSize},
                      {"bidPrice", o.bid},
                      {"bidSize", o.bidSize},
                      {"closePrice", o.previousClose},
                      {"delta", rounded(o.delta, 4)},
                      {"gamma", rounded(o.gamma, 4)},
                      {"highPrice", o.dayHigh},
                      {"lastPrice", o.last},
                      {"lastSize", 1},
                      {"lowPrice", o.dayLow},
                      {"mark", o.mark},
                      {"markChange", cents(change)},
                      {"markPercentChange", o.previousClose > 0 ? rounded(change / o.previousClose * 100.0, 4) : 0.0},
                      {"moneyIntrinsicValue", cents(o.intrinsic)},
                      {"netChange", cents(change)},
                      {"netPercentChange", o.previousClose > 0 ? rounded(change / o.previousClose * 100.0, 4) : 0.0},
                      {"openInterest", o.openInterest},
                      {"openPrice", o.previousClose},
                      {"quoteTime", millis(now)},
                      {"rho", rounded(o.rho, 4)},
                      {"securityStatus", "Normal"},
                      {"theoreticalOptionValue", rounded(o.theoretical, 3)},
                      {"theta", rounded(o.theta, 4)},
                      {"timeValue", cents(std::max(0.0, o.mark - o.intrinsic))},
                      {"totalVolume", o.totalVolume},
                      {"tradeTime", millis(now) - 4000},
                      {"underlyingPrice", o.underlyingPrice},
                      {"vega", rounded(o.vega, 4)},
                      {"volatility", rounded(o.volatility * 100.0, 3)}}},
                {"reference",
                 Json{{"contractType", o.right == OptionRight::call ? "C" : "P"},
                      {"daysToExpiration", o.daysToExpiration},
                      {"deliverables", "100 " + o.underlying},
                      {"description", descriptionOf(o)},
                      {"exchange", "o"},
                      {"exchangeName", "OPR"},
                      {"exerciseType", "A"},
                      {"expirationDay", static_cast<unsigned>(o.expiration.day())},
                      {"expirationMonth", static_cast<unsigned>(o.expiration.month())},
                      {"expirationType", o.monthly ? "S" : "W"},
                      {"expirationYear", static_cast<int>(o.expiration.year())},
                      {"isPennyPilot", true},
                      {"lastTradingDay", millis(o.expiresAt)},
                      {"multiplier", 100},
                      {"settlementType", "P"},
                      {"strikePrice", o.strike},
                      {"underlying", o.underlying}}}};
            continue;
        }
        if (!isValidSymbol(symbol)) {
            invalid.push_back(symbol);
            continue;
        }
        const auto character = profile(symbol);
        const auto q = quote(symbol, now);
        const double change = q.last - q.previousClose;
        const double percent = rounded(change / q.previousClose * 100.0, 4);
        const auto [yearHigh, yearLow] = yearRange(symbol, currentDayIndex(now));
        payload[symbol] = Json{
            {"assetMainType", "EQUITY"},
            {"assetSubType", character.assetSubType},
            {"quoteType", "NBBO"},
            {"realtime", true},
            {"ssid", static_cast<std::int64_t>(nameHash(symbol) % 2'000'000'000)},
            {"symbol", symbol},
            {"fundamental",
             Json{{"avg10DaysVolume", character.averageDailyVolume},
                  {"avg1YearVolume", character.averageDailyVolume},
                  {"divYield", character.assetSubType == "ETF" ? 1.3 : 0.5},
                  {"eps", 0},
                  {"peRatio", 0}}},
            {"quote",
             Json{{"52WeekHigh", std::max(yearHigh, q.high)},
                  {"52WeekLow", std::min(yearLow, q.low)},
                  {"askMICId", "ARCX"},
                  {"askPrice", q.ask},
                  {"askSize", q.askSize},
                  {"askTime", millis(q.quoteTime)},
                  {"bidMICId", "ARCX"},
                  {"bidPrice", q.bid},
                  {"bidSize", q.bidSize},
                  {"bidTime", millis(q.quoteTime)},
                  {"closePrice", q.previousClose},
                  {"highPrice", q.high},
                  {"lastMICId", "XADF"},
                  {"lastPrice", q.last},
                  {"lastSize", q.lastSize},
                  {"lowPrice", q.low},
                  {"mark", q.mark},
                  {"markChange", cents(change)},
                  {"markPercentChange", percent},
                  {"netChange", cents(change)},
                  {"netPercentChange", percent},
                  {"openPrice", q.open},
                  {"quoteTime", millis(q.quoteTime)},
                  {"securityStatus", "Normal"},
                  {"totalVolume", q.totalVolume},
                  {"tradeTime", millis(q.tradeTime)},
                  {"volatility", rounded(character.dailyVolatility, 4)}}},
            {"reference",
             Json{{"cusip", "000000000"},
                  {"description", character.description},
                  {"exchange", character.exchange},
                  {"exchangeName", character.exchangeName},
                  {"isHardToBorrow", false},
                  {"isShortable", true},
                  {"htbRate", 0}}},
            {"regular",
             Json{{"regularMarketLastPrice", q.last},
                  {"regularMarketLastSize", q.lastSize},
                  {"regularMarketNetChange", cents(change)},
                  {"regularMarketPercentChange", percent},
                  {"regularMarketTradeTime", millis(q.tradeTime)}}}};
    }
    if (!invalid.empty()) {
        payload["errors"] = Json{{"invalidSymbols", invalid}};
    }
    return payload;
}

Json SyntheticMarket::marketHoursPayload(const std::vector<std::string>& markets, year_month_day day) {
    const bool open = SignalKit::MarketCalendar::isTradingDay(day);
    const auto span = [&](minutes from, minutes to) {
        return Json::array({Json{{"start", newYorkText(day, from)}, {"end", newYorkText(day, to)}}});
    };
    const auto entry = [&](const char* marketType, const char* product, const char* productName, Json sessions) {
        Json made{{"date", dayText(day)},
                  {"marketType", marketType},
                  {"product", product},
                  {"productName", productName},
                  {"isOpen", open}};
        if (open) {
            made["sessionHours"] = std::move(sessions);
        }
        return made;
    };
    const auto regular = span(hours(9) + minutes(30), hours(16));
    Json payload = Json::object();
    for (const auto& market : markets) {
        if (market == "equity") {
            payload["equity"] = Json{{"EQ", entry("EQUITY", "EQ", "equity",
                                                  Json{{"preMarket", span(hours(7), hours(9) + minutes(30))},
                                                       {"regularMarket", regular},
                                                       {"postMarket", span(hours(16), hours(20))}})}};
        } else if (market == "option") {
            payload["option"] =
                Json{{"EQO", entry("OPTION", "EQO", "equity option", Json{{"regularMarket", regular}})},
                     {"IND", entry("OPTION", "IND", "index option",
                                   Json{{"regularMarket", span(hours(9) + minutes(30), hours(16) + minutes(15))}})}};
        }
    }
    return payload;
}

Json SyntheticMarket::levelOneEquityItem(std::string_view symbol, Clock::Instant now) {
    const auto q = quote(symbol, now);
    return Json{{"key", std::string(symbol)},
                {"1", q.bid},
                {"2", q.ask},
                {"3", q.last},
                {"8", q.totalVolume},
                {"34", millis(q.quoteTime)},
                {"35", millis(q.tradeTime)}};
}

std::optional<Json> SyntheticMarket::levelOneOptionItem(std::string_view optionSymbol, Clock::Instant now) {
    const auto option = optionQuote(optionSymbol, now);
    if (!option) {
        return std::nullopt;
    }
    const auto& o = *option;
    return Json{{"key", std::string(optionSymbol)},
                {"2", o.bid},
                {"3", o.ask},
                {"4", o.last},
                {"8", o.totalVolume},
                {"9", o.openInterest},
                {"10", rounded(o.volatility * 100.0, 3)},
                {"20", o.strike},
                {"27", o.daysToExpiration},
                {"28", rounded(o.delta, 4)},
                {"29", rounded(o.gamma, 4)},
                {"30", rounded(o.theta, 4)},
                {"31", rounded(o.vega, 4)},
                {"35", o.underlyingPrice},
                {"37", o.mark}};
}

} // namespace Testing
