#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/FakeSchwab/SyntheticMarketParts.h"

namespace Testing {

using namespace SyntheticMarketParts;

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
    // and on downside puts. It is a once-a-day figure, settled after the last
    // session before today closed: it is drawn around that close, so it stays
    // the same all day however the price moves.
    const int settled = dayIndex(year_month_day(sys_days(marketDay(now)) - days(1)));
    const double settledSpot = closePrice(underlying, settled);
    const double width = 12.0 * std::sqrt(1.0 + o.daysToExpiration / 7.0);
    const double distance = (strike - settledSpot) / character.strikeStep;
    double interest = static_cast<double>(character.openInterestScale) * std::exp(-distance * distance / (2 * width * width));
    if (std::fmod(strike, 10.0) == 0.0) {
        interest *= 2.2;
    } else if (std::fmod(strike, 5.0) == 0.0) {
        interest *= 1.6;
    }
    if (o.monthly) {
        interest *= 2.5;
    }
    if (right == OptionRight::put && strike < settledSpot) {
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

} // namespace Testing
