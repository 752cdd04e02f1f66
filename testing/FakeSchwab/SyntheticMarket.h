// A deterministic synthetic market for the demonstration mode and the screen
// renderer: prices, candles, option chains and quotes for any symbol, computed
// from a seed and the instant asked about, so the same question always gets
// the same answer. Payload functions write the broker's own JSON forms, so the
// app's clients read them unchanged.
//
// How the numbers come about:
// - Days follow the New York trading calendar (SignalKit::MarketCalendar); the
//   regular session runs from 09:30 to 16:00 New York time.
// - Closing prices walk from day to day: the log price makes a random step
//   and is pulled gently back towards the symbol's base price, so a year of
//   daily bars stays plausible. Each session runs from its open to its close
//   as a Brownian bridge over its 390 minutes, moving and trading more near
//   the open and the close. A daily bar is the aggregate of its minutes, so
//   minute and daily candles agree.
// - Outside the session the last price drifts by a few cents, as extended-
//   hours trading would, so streamed quotes keep moving on any day.
// - Option prices come from Black-Scholes on the current price with a
//   volatility smile (downside strikes richer); bid and ask straddle the model
//   price on the exchange's tick and mark is their midpoint, so
//   bid <= mark <= ask. Open interest peaks at the money and on round strikes.
// - Every random draw is a hash of the seed, the symbol and the draw's place
//   (day, minute, strike), never a stream, so answers do not depend on the
//   order in which questions are asked.
//
// Five symbols have hand-set characters (SPY, QQQ, AAPL, NVDA, TSLA); any
// other well-formed symbol gets one derived from its name.
//
// Standard C++ only. Not thread-safe (it caches generated days): one owner.
#pragma once

#include "options-data/OptionContractKey.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

// What sets one symbol apart in the synthetic market.
struct SyntheticProfile {
    std::string symbol;
    std::string description;
    // "ETF" or "COM", as the broker's quotes name the kind of equity.
    std::string assetSubType;
    // The listing exchange's code and name ("P", "NYSE Arca"; "Q", "NASDAQ")
    // and its code in option chains ("PAC", "NAS").
    std::string exchange;
    std::string exchangeName;
    std::string chainExchangeName;
    double basePrice = 100.0;
    // Standard deviation of one day's log return.
    double dailyVolatility = 0.02;
    // Implied volatility at the money, per year.
    double atmVolatility = 0.3;
    double strikeStep = 1.0;
    std::int64_t averageDailyVolume = 10'000'000;
    // Index funds list an expiration every trading day; stocks list Fridays.
    bool dailyExpirations = false;
    // Open interest of the at-the-money strike of a weekly expiration.
    std::int64_t openInterestScale = 5'000;
};

struct SyntheticBar {
    Clock::Instant time;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    std::int64_t volume = 0;
};

struct SyntheticQuote {
    std::string symbol;
    double bid = 0;
    double ask = 0;
    double last = 0;
    double mark = 0;
    std::int64_t bidSize = 0;
    std::int64_t askSize = 0;
    std::int64_t lastSize = 0;
    // The session so far (the last session's figures outside it).
    double open = 0;
    double high = 0;
    double low = 0;
    double previousClose = 0;
    std::int64_t totalVolume = 0;
    Clock::Instant quoteTime;
    Clock::Instant tradeTime;
};

struct SyntheticOptionQuote {
    // The broker's 21-character option symbol, "SPY   240614C00540000".
    std::string symbol;
    std::string underlying;
    OptionsDataKit::OptionRight right = OptionsDataKit::OptionRight::call;
    double strike = 0;
    std::chrono::year_month_day expiration;
    // 16:00 New York on the expiration day.
    Clock::Instant expiresAt;
    bool monthly = false;
    int daysToExpiration = 0;
    double underlyingPrice = 0;
    double bid = 0;
    double ask = 0;
    double last = 0;
    double mark = 0;
    double theoretical = 0;
    double previousClose = 0;
    // The day's range so far, around the previous close and the quote.
    double dayHigh = 0;
    double dayLow = 0;
    // Implied volatility per year, as a fraction (0.18 for 18 %).
    double volatility = 0;
    double delta = 0;
    double gamma = 0;
    // Per calendar day.
    double theta = 0;
    // Per volatility point and per percentage point of the rate.
    double vega = 0;
    double rho = 0;
    double intrinsic = 0;
    bool inTheMoney = false;
    std::int64_t bidSize = 0;
    std::int64_t askSize = 0;
    std::int64_t openInterest = 0;
    std::int64_t totalVolume = 0;
};

// The parameters of the broker's chains request the market honours.
struct SyntheticChainQuery {
    std::string symbol;
    // None for "ALL".
    std::optional<OptionsDataKit::OptionRight> contractType;
    // Strikes around the money; none for the default width.
    std::optional<int> strikeCount;
    bool includeUnderlyingQuote = false;
    std::optional<std::chrono::year_month_day> fromDate;
    std::optional<std::chrono::year_month_day> toDate;
};

// The parameters of the broker's price-history request the market honours.
struct SyntheticHistoryQuery {
    std::string symbol;
    // "day", "month", "year" or "ytd".
    std::string periodType = "day";
    std::optional<int> period;
    // "minute", "daily" or "weekly".
    std::string frequencyType;
    int frequency = 1;
    std::optional<Clock::Instant> startDate;
    std::optional<Clock::Instant> endDate;
    bool needPreviousClose = false;
};

class SyntheticMarket {
public:
    static constexpr double interestRate = 0.045;
    static constexpr int sessionMinutes = 390;

    explicit SyntheticMarket(std::uint64_t seed = 20240614);

    // The five symbols with hand-set characters.
    static const std::vector<SyntheticProfile>& demoProfiles();
    // One to six letters, digits after the first letter, "." or "/": the
    // forms a ticker takes. Anything else gets no market.
    static bool isValidSymbol(std::string_view symbol);
    // The hand-set profile, or one derived from the name.
    SyntheticProfile profile(std::string_view symbol) const;

    // The session of a trading day, in instants.
    static Clock::Instant sessionOpen(std::chrono::year_month_day day);
    static Clock::Instant sessionClose(std::chrono::year_month_day day);
    // The New York calendar day of an instant.
    static std::chrono::year_month_day marketDay(Clock::Instant instant);

    // Regular-session bars of `minutes` minutes (1 to 390) that start within
    // [from, to] and have ended by `now`, oldest first.
    std::vector<SyntheticBar> minuteBars(std::string_view symbol, Clock::Instant from, Clock::Instant to, int minutes,
                                         Clock::Instant now);
    // One bar per trading day whose day lies within [from, to] (the bar's time
    // is midnight New York); the session running at `now` gives a partial bar.
    std::vector<SyntheticBar> dailyBars(std::string_view symbol, Clock::Instant from, Clock::Instant to,
                                        Clock::Instant now);

    // The price traded at `now`.
    double lastPrice(std::string_view symbol, Clock::Instant now);
    SyntheticQuote quote(std::string_view symbol, Clock::Instant now);

    // The next expirations listed at `now`, soonest first (today's while its
    // session runs), `count` of them plus the next two monthly ones.
    std::vector<std::chrono::year_month_day> expirations(std::string_view symbol, Clock::Instant now, int count);
    // `count` strikes centred on the money at `now`, ascending.
    std::vector<double> strikes(std::string_view symbol, Clock::Instant now, int count);

    SyntheticOptionQuote optionQuote(std::string_view underlying, std::chrono::year_month_day expiration,
                                     OptionsDataKit::OptionRight right, double strike, Clock::Instant now);
    // By the broker's option symbol; none when it does not read as one.
    std::optional<SyntheticOptionQuote> optionQuote(std::string_view optionSymbol, Clock::Instant now);

    // The broker's JSON answers.
    // GET /marketdata/v1/chains; none for a symbol that is not well formed.
    std::optional<Coding::Json> chainPayload(const SyntheticChainQuery& query, Clock::Instant now);
    // GET /marketdata/v1/pricehistory; none for a symbol that is not well formed.
    std::optional<Coding::Json> priceHistoryPayload(const SyntheticHistoryQuery& query, Clock::Instant now);
    // GET /marketdata/v1/quotes: equities and option symbols by name; others
    // are listed under "errors".
    Coding::Json quotesPayload(const std::vector<std::string>& symbols, Clock::Instant now);
    // GET /marketdata/v1/markets: "equity" and "option" for the day.
    static Coding::Json marketHoursPayload(const std::vector<std::string>& markets, std::chrono::year_month_day day);
    // Level-one streamer items (numbered fields, see SchwabKit/LevelOneFields.h).
    Coding::Json levelOneEquityItem(std::string_view symbol, Clock::Instant now);
    std::optional<Coding::Json> levelOneOptionItem(std::string_view optionSymbol, Clock::Instant now);

private:
    struct DayPath {
        std::vector<SyntheticBar> minutes;
        SyntheticBar daily;
    };

    // Trading days counted from the market's first day; extended on demand.
    int dayIndex(std::chrono::year_month_day day);
    std::chrono::year_month_day tradingDay(int index);
    // The index of the trading day running or last ended at `now`, and
    // whether its session has begun.
    int currentDayIndex(Clock::Instant now);
    double closePrice(std::string_view symbol, int index);
    double openPrice(std::string_view symbol, int index);
    const DayPath& path(std::string_view symbol, int index);
    // The session of day `index` up to `now` (all of it once ended).
    SyntheticBar sessionSoFar(std::string_view symbol, int index, Clock::Instant now);
    double atmVolatility(std::string_view symbol, int index) const;
    // The highest and lowest close of the year of sessions up to `index`.
    std::pair<double, double> yearRange(std::string_view symbol, int index);

    double uniform(std::string_view symbol, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) const;
    double normal(std::string_view symbol, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) const;

    std::uint64_t m_seed;
    std::vector<std::chrono::sys_days> m_days;
    std::map<std::string, std::vector<double>, std::less<>> m_logLevels;
    std::map<std::pair<std::string, int>, DayPath> m_paths;
};

} // namespace Testing
