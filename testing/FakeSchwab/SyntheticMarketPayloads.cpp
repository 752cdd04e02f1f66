// The synthetic market's answers in the broker's wire form: option chains,
// price history, quotes, market hours and the streamer's level-one items.
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/FakeSchwab/SyntheticMarketParts.h"

namespace Testing {

using namespace SyntheticMarketParts;

// Answers a chain request at one instant: the listed expirations and one strike list are fixed
// first, then optionQuote prices each combination of expiration, right and strike that passes the
// filters. The same now goes into the model calls, so the contracts and the underlying describe
// one moment. A symbol that isValidSymbol rejects gives nullopt, while filters that exclude
// everything still give a SUCCESS payload with empty maps and a count of 0.
std::optional<Json> SyntheticMarket::chainPayload(const SyntheticChainQuery& query, Clock::Instant now) {
    if (!isValidSymbol(query.symbol)) {
        return std::nullopt;
    }
    const auto character = profile(query.symbol);
    const auto underlying = quote(query.symbol, now);
    const auto listed = expirations(query.symbol, now, character.dailyExpirations ? 8 : 6);
    // The list is built once and shared by all expirations, so both maps carry the same strikes
    // for each day. A missing strikeCount asks for 40, and zero or a negative count is raised to
    // 1.
    const auto strikeList = strikes(query.symbol, now, std::max(1, query.strikeCount.value_or(40)));

    // Both sides start as empty objects, so a query for calls alone still sends putExpDateMap as
    // {} instead of leaving the key out.
    Json calls = Json::object();
    Json puts = Json::object();
    int contracts = 0;
    const auto today = marketDay(now);
    for (const auto expiration : listed) {
        // Both bounds are inclusive: fromDate and toDate set to the same Friday keep that Friday's
        // expiration. The range narrows the list fetched above and cannot bring in expirations
        // that are not in it.
        if ((query.fromDate && sys_days(expiration) < sys_days(*query.fromDate)) ||
            (query.toDate && sys_days(expiration) > sys_days(*query.toDate))) {
            continue;
        }
        // Calendar days from the market's day, weekends included. Seen on 2024-06-11, the
        // expiration of 2024-06-14 gets the key "2024-06-14:3".
        const auto daysAway = (sys_days(expiration) - sys_days(today)).count();
        const auto mapKey = dayText(expiration) + ":" + std::to_string(daysAway);
        for (const auto right : {OptionRight::call, OptionRight::put}) {
            if (query.contractType && *query.contractType != right) {
                continue;
            }
            // A reference, so the assignment after the strike loop lands in calls or puts
            // directly.
            auto& side = right == OptionRight::call ? calls : puts;
            Json byStrike = Json::object();
            for (const double strike : strikeList) {
                const auto o = optionQuote(query.symbol, expiration, right, strike, now);
                // An option's change runs from the previous close to the mark, not to the last
                // trade; the underlying's change further down uses last. netChange, markChange and
                // both percentages derive from this one number, so they agree with each other.
                const double change = o.mark - o.previousClose;
                // Several fields are derived because the quote read here supplies no separate
                // value. The open repeats the previous close, the trade time is 4 seconds before
                // now, and the year's range is scaled from the larger and smaller of mark and
                // previous close: a mark of 2.00 after a close of 1.50 gives a high of 6.00 and a
                // low of 0.30. Time value is floored at zero for a mark under intrinsic, and the
                // percentages fall back to 0 when the previous close is 0, which would otherwise
                // divide by zero.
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
                // The wire form holds a list of contracts under each strike, here with a single
                // element. The key comes from strikeKey, so 540 is filed under "540.0" and 212.5
                // under "212.5"; readers have to look strikes up in that spelling.
                byStrike[strikeKey(strike)] = Json::array({std::move(contract)});
                // Counts calls and puts together over the expirations kept: 2 expirations with 10
                // strikes and both rights make 40.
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
    // The underlying block is left out altogether unless requested, though underlyingPrice below
    // is sent either way. The year's high and low are widened by the running session's, so a new
    // high of the day cannot lie above fiftyTwoWeekHigh.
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
    // The model keeps the rate as a fraction and the wire wants percent: 0.05 is sent as 5.0. The
    // volatility below is scaled in the same way.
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

// Builds bars of minutesPerBar by merging the one-minute bars of each session's path. Bars are
// aligned to the start of the session, not to from, and do not cross from one session into the
// next. The result is in time order, with each bar timed at its first minute.
std::vector<SyntheticBar> SyntheticMarket::minuteBars(std::string_view symbol, Clock::Instant from, Clock::Instant to,
                                                      int minutesPerBar, Clock::Instant now) {
    std::vector<SyntheticBar> bars;
    // Keeps the step usable: 0 or less would stop the inner loop from advancing, so it becomes 1,
    // and anything longer than a session becomes one bar per session.
    minutesPerBar = std::clamp(minutesPerBar, 1, sessionMinutes);
    // Nothing after now exists yet, so a range reaching into the future is cut there. A range that
    // starts after this end gives an empty list, not an error.
    const auto end = std::min(to, now);
    if (end < from) {
        return bars;
    }
    const int first = std::max(0, dayIndex(marketDay(from)));
    const int last = dayIndex(marketDay(end));
    // When the range is too long, its oldest days are dropped and the newest kept: with last at
    // 100 the loop starts no earlier than 41, and 41 to 100 is 60 days. If last is negative, the
    // range ends before the history and the loop does not run.
    for (int index = std::max(first, last - maximumMinuteDays + 1); index <= last; ++index) {
        const auto day = tradingDay(index);
        const auto close = sessionClose(day);
        const auto session = path(symbol, index).minutes;
        for (int start = 0; start < sessionMinutes; start += minutesPerBar) {
            const auto begins = session[static_cast<std::size_t>(start)].time;
            // The final bar of a session takes whatever minutes remain. In a session of 390
            // minutes, 60-minute bars start at minutes 0 to 360, and the last one covers 30.
            // Without this the merge below would read past the end of the session.
            const int count = std::min(minutesPerBar, sessionMinutes - start);
            const auto ends = std::min(close, begins + minutes(count));
            // The range tests a bar's start, with both ends inclusive, while now tests its end, so
            // a bar still forming is held back. At 10:03 the five-minute bar of 10:00 is missing;
            // from 10:05 on it is returned, and its values already cover all five minutes.
            if (begins < from || begins > to || ends > now) {
                continue;
            }
            // The copy of the first minute supplies the bar's time and open. The loop then widens
            // high and low, takes the latest close and adds up the volume.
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

// Returns one bar per trading day, chosen by market day, so the time of day in from does not
// matter. Unlike minuteBars it has no limit on the number of days, and it includes the session
// still in progress.
std::vector<SyntheticBar> SyntheticMarket::dailyBars(std::string_view symbol, Clock::Instant from, Clock::Instant to,
                                                     Clock::Instant now) {
    std::vector<SyntheticBar> bars;
    const auto end = std::min(to, now);
    if (end < from) {
        return bars;
    }
    const auto firstDayOfRange = marketDay(from);
    int index = dayIndex(firstDayOfRange);
    // Moves on to the first trading day inside the range when from is not one itself: for a
    // Saturday that maps to the Friday before, the next index is the Monday. The negative case is
    // tested first so that tradingDay is not asked about a day before the history; the loop then
    // starts at 0.
    if (index < 0 || tradingDay(index) != firstDayOfRange) {
        ++index;
    }
    const int last = dayIndex(marketDay(end));
    for (index = std::max(index, 0); index <= last; ++index) {
        const auto day = tradingDay(index);
        // Today has no bar before its opening. Since the days ascend, no later day can have one
        // either, so the loop ends here.
        if (now < sessionOpen(day)) {
            break;
        }
        // The bar is taken as of now, not as of to. A range ending at noon on a past day therefore
        // still gets that day as it stands at now, and today's bar changes from call to call while
        // the session runs.
        bars.push_back(sessionSoFar(symbol, index, now));
    }
    return bars;
}

// Turns the broker's period and frequency parameters into a time range and a bar size, then hands
// the work to minuteBars or dailyBars. An explicit startDate overrides the period. An invalid
// symbol gives nullopt, while a valid one without bars gives an answer with "empty" set to true.
std::optional<Json> SyntheticMarket::priceHistoryPayload(const SyntheticHistoryQuery& query, Clock::Instant now) {
    if (!isValidSymbol(query.symbol)) {
        return std::nullopt;
    }
    const auto periodType = query.periodType.empty() ? std::string("day") : query.periodType;
    auto frequencyType = query.frequencyType;
    if (frequencyType.empty()) {
        // An omitted frequency follows the period: minute bars for days, weekly for months, daily
        // for anything else, "ytd" and years included.
        frequencyType = periodType == "day" ? "minute" : periodType == "month" ? "weekly" : "daily";
    }
    const auto end = query.endDate.value_or(now);
    Clock::Instant start;
    if (query.startDate) {
        start = *query.startDate;
    } else if (periodType == "day") {
        const int last = dayIndex(marketDay(end));
        // Day periods count trading days and include the last one, hence the + 1: with last at 100
        // and the default of 10, the range starts at index 91, at midnight in New York so that the
        // whole day falls inside. A period reaching back before the history starts at index 0.
        start = atNewYorkTime(tradingDay(std::max(0, last - query.period.value_or(10) + 1)), minutes(0));
    } else if (periodType == "month") {
        // Months are taken as 30 calendar days and, in the last branch, years as 365, so the start
        // may differ by some days from the same date in an earlier month or year.
        start = end - days(30 * query.period.value_or(1));
    } else if (periodType == "ytd") {
        const auto today = marketDay(end);
        start = atNewYorkTime(year_month_day{today.year(), January, day{1}}, minutes(0));
    } else {
        // Any period type not named above lands here and is counted in years, an unknown one
        // included.
        start = end - days(365 * query.period.value_or(1));
    }

    std::vector<SyntheticBar> bars;
    if (frequencyType == "minute") {
        // The frequency number has an effect for minute bars alone. Daily, weekly and monthly
        // requests ignore it, and a frequency type that is not recognised is answered with daily
        // bars.
        bars = minuteBars(query.symbol, start, end, query.frequency, now);
    } else {
        bars = dailyBars(query.symbol, start, end, now);
        if (frequencyType == "weekly" || frequencyType == "monthly") {
            // One bar per calendar week (from Monday) or month, timed at its first day.
            std::vector<SyntheticBar> grouped;
            // Empty until the first bar. An empty optional is unequal to any key, so the first bar
            // opens a group without a special case.
            std::optional<std::int64_t> group;
            for (const auto& bar : bars) {
                const auto dayOfBar = marketDay(bar.time);
                // The weekly key is the day number of that week's Monday. Subtracting weekdays
                // gives 0 to 6, so Wednesday 2024-03-06 goes back 2 days to 2024-03-04, and a
                // Sunday would go back 6. The monthly key counts months across years: December
                // 2023 is 24288 and January 2024 is 24289, so the same month of two years stays
                // apart.
                const auto key = frequencyType == "weekly"
                                     ? static_cast<std::int64_t>((sys_days(dayOfBar) - (weekday(sys_days(dayOfBar)) - Monday)).time_since_epoch().count())
                                     : static_cast<std::int64_t>(int(dayOfBar.year()) * 12 + static_cast<int>(unsigned(dayOfBar.month())));
                // Comparing with the latest key is enough because dailyBars returns days in
                // ascending order, which keeps each group contiguous. The bar that opens a group
                // gives it its time and open. If the range starts in midweek, the first group
                // covers just the days from there on.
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
        // The close wanted is the one before the first bar: with that bar on index 91, it is index
        // 90. Without bars nothing is subtracted, and the day that start maps to is used itself.
        const int previous = dayIndex(marketDay(bars.empty() ? start : bars.front().time)) -
                             (bars.empty() ? 0 : 1);
        payload["previousClose"] = closePrice(query.symbol, previous);
        // If the first bar is on index 0, previous is -1. The date is held at index 0 in that
        // case, while closePrice above receives the unclamped index.
        payload["previousCloseDate"] = millis(atNewYorkTime(tradingDay(std::max(previous, 0)), minutes(0)));
    }
    return payload;
}

// Answers a mixed list, keyed by symbol. Each entry is tried as an option first, then as an
// equity, and what fits neither is collected as invalid, so one bad symbol does not spoil the
// rest. A repeated valid symbol overwrites its own entry with equal data, whereas a repeated
// invalid one is listed twice.
Json SyntheticMarket::quotesPayload(const std::vector<std::string>& symbols, Clock::Instant now) {
    Json payload = Json::object();
    Json invalid = Json::array();
    for (const auto& symbol : symbols) {
        if (const auto option = optionQuote(symbol, now)) {
            const auto& o = *option;
            const double change = o.mark - o.previousClose;
            // The derived values follow chainPayload's rules, but the Greeks keep 4 decimals here,
            // where the chain rounds all except gamma to 3. The ssid is the symbol's hash reduced
            // to below 100 million, so it stays the same for a symbol from one call to the next.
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
        // Equities measure their change from the last trade, where options above use the mark. The
        // regular section repeats the same figures: a last of 505 after a close of 500 gives a
        // change of 5 and 1 percent in each place.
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
    // The errors key is present just when something was rejected, so its absence means that all
    // symbols were answered.
    if (!invalid.empty()) {
        payload["errors"] = Json{{"invalidSymbols", invalid}};
    }
    return payload;
}

// Describes the sessions of one day for the markets asked for. Names other than "equity" and
// "option" are skipped without an error, so a list without either gives an empty object.
Json SyntheticMarket::marketHoursPayload(const std::vector<std::string>& markets, year_month_day day) {
    const bool open = SignalKit::MarketCalendar::isTradingDay(day);
    // Wraps one start and end pair in an array, the wire form of a session. newYorkText works out
    // the offset for the day itself, so the same wall time carries -05:00 in winter and -04:00 in
    // summer.
    const auto span = [&](minutes from, minutes to) {
        return Json::array({Json{{"start", newYorkText(day, from)}, {"end", newYorkText(day, to)}}});
    };
    // Callers build the sessions whether or not the day trades. On a closed day they are dropped
    // here, and the entry has isOpen false and no sessionHours key, so readers have to check for
    // it.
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
            // Index options get their own span because their session runs to 16:15, 15 minutes
            // beyond the equity options, which share the regular hours of the stocks.
            payload["option"] =
                Json{{"EQO", entry("OPTION", "EQO", "equity option", Json{{"regularMarket", regular}})},
                     {"IND", entry("OPTION", "IND", "index option",
                                   Json{{"regularMarket", span(hours(9) + minutes(30), hours(16) + minutes(15))}})}};
        }
    }
    return payload;
}

// Builds a streamer item whose keys are field numbers as text. The numbers belong to this service:
// "2" is the ask and "35" the trade time here, while in levelOneOptionItem they are the bid and
// the underlying's price. The symbol has to be a valid equity already, as the return type has no
// empty case to report otherwise.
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

// Gives nullopt when optionQuote finds no contract for the symbol, which leaves it to the caller
// to skip the item.
std::optional<Json> SyntheticMarket::levelOneOptionItem(std::string_view optionSymbol, Clock::Instant now) {
    const auto option = optionQuote(optionSymbol, now);
    if (!option) {
        return std::nullopt;
    }
    const auto& o = *option;
    // Volatility and Greeks are rounded as in quotesPayload, so a streamed item and a quote for
    // the same instant show equal numbers. A change to the rounding belongs in both places.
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
