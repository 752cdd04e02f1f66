// The synthetic market: the same seed gives the same answers, candles are
// well formed and agree between minutes and days, chains sit around the price
// with ordered quotes and sane greeks, and the payloads carry the broker's
// own field names.
#include "testing/FakeSchwab/SyntheticMarket.h"

#include "platform/Coding/Iso8601.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace std::chrono;
using Json = Coding::Json;
using Testing::SyntheticMarket;

// The text must be a valid ISO 8601 time, because the parse result is dereferenced without a
// check. The constants below call this before any test runs.
Clock::Instant at(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

// Friday 14 June 2024, 12:00 in New York: a session in progress.
const Clock::Instant midSession = at("2024-06-14T16:00:00Z");
// Saturday 15 June 2024: no session.
const Clock::Instant weekend = at("2024-06-15T15:00:00Z");

// Asks for both calls and puts over all listed expirations, since the right and the dates stay
// unset. The symbol must be one the market accepts, as the payload is dereferenced unchecked.
Json chain(SyntheticMarket& market, const std::string& symbol, Clock::Instant now, int strikes = 20) {
    Testing::SyntheticChainQuery query;
    query.symbol = symbol;
    query.strikeCount = strikes;
    return *market.chainPayload(query, now);
}

// Leaves startDate and endDate unset, so the period alone, counted back from now, sets the range.
// A query that is expected to be refused can't go through here, because the result is
// dereferenced.
Json history(SyntheticMarket& market, const std::string& symbol, Clock::Instant now, const std::string& periodType,
             int period, const std::string& frequencyType, int frequency = 1) {
    Testing::SyntheticHistoryQuery query;
    query.symbol = symbol;
    query.periodType = periodType;
    query.period = period;
    query.frequencyType = frequencyType;
    query.frequency = frequency;
    query.needPreviousClose = true;
    return *market.priceHistoryPayload(query, now);
}

// Holds for minute and daily bars alike: the high and low enclose the open and close, prices and
// volume are positive, and times strictly rise, which also rules out duplicate bars. An empty list
// passes, so callers check the count themselves.
void expectWellFormed(const std::vector<Testing::SyntheticBar>& bars, const char* what) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& bar = bars[i];
        SCOPED_TRACE(std::string(what) + " bar " + std::to_string(i));
        EXPECT_GE(bar.high, std::max(bar.open, bar.close));
        EXPECT_LE(bar.low, std::min(bar.open, bar.close));
        EXPECT_GT(bar.low, 0.0);
        EXPECT_GT(bar.volume, 0);
        if (i > 0) {
            EXPECT_LT(bars[i - 1].time, bar.time);
        }
    }
}

TEST(SyntheticMarketTest, TheSameSeedGivesTheSameAnswersWhateverWasAskedBefore) {
    SyntheticMarket first(7);
    SyntheticMarket second(7);
    // A market with another seed guards the comparisons: without it, a market that ignored its
    // seed would pass.
    SyntheticMarket other(8);
    // The second market answers other questions first; draws are hashed by place, not streamed.
    static_cast<void>(second.quote("TSLA", weekend));
    // Reaches back to early 2023, far beyond what the questions below need, so that any state
    // built up by a long history would show as a difference.
    static_cast<void>(second.dailyBars("SPY", at("2023-01-03T00:00:00Z"), midSession, midSession));

    EXPECT_EQ(chain(first, "SPY", midSession), chain(second, "SPY", midSession));
    EXPECT_EQ(history(first, "NVDA", midSession, "day", 5, "minute", 5),
              history(second, "NVDA", midSession, "day", 5, "minute", 5));
    EXPECT_EQ(first.quotesPayload({"AAPL", "QQQ"}, midSession), second.quotesPayload({"AAPL", "QQQ"}, midSession));
    EXPECT_NE(chain(first, "SPY", midSession), chain(other, "SPY", midSession));
}

TEST(SyntheticMarketTest, MinuteBarsCoverTheNewYorkSessionsOfTradingDaysOnly) {
    SyntheticMarket market;
    // Midnight UTC on Monday 10 June is still Sunday evening in New York, so the range opens
    // before the week's first session. The fourth argument is the bar length in minutes.
    const auto bars = market.minuteBars("SPY", at("2024-06-10T00:00:00Z"), midSession, 1, midSession);
    expectWellFormed(bars, "minute");
    const auto zone = SignalKit::MarketTimeZone::newYork();
    const SignalKit::MarketCalendar calendar;
    std::set<std::string> sessions;
    for (const auto& bar : bars) {
        const auto local = zone.toLocal(bar.time);
        // Subtracting the local midnight leaves the time of day in New York, which can be held
        // against the session's hours without regard to daylight saving.
        const auto wall = duration_cast<minutes>(local - floor<days>(local));
        EXPECT_GE(wall, hours(9) + minutes(30));
        // Strictly below 16:00, because a bar is stamped with its start: the last one of a session
        // starts at 15:59.
        EXPECT_LT(wall, hours(16));
        EXPECT_TRUE(calendar.isTradingDay(bar.time));
        sessions.insert(calendar.dayKeyString(bar.time));
        // The bar that starts at 11:59 ends exactly at noon and counts; the one starting at noon
        // is still running and must be missing.
        EXPECT_LE(bar.time + minutes(1), midSession) << "only bars that have ended";
    }
    // Monday to Thursday in full, and Friday until noon.
    EXPECT_EQ(sessions.size(), 5u);
    // A session from 09:30 to 16:00 has 390 minutes and Friday until noon has 150, which makes
    // 1710 bars.
    EXPECT_EQ(bars.size(), 4u * 390u + 150u);
}

TEST(SyntheticMarketTest, DailyBarsAreTheAggregateOfTheirMinutes) {
    SyntheticMarket market;
    const auto year = market.dailyBars("AAPL", at("2023-06-14T16:00:00Z"), midSession, midSession);
    expectWellFormed(year, "daily");
    // A year of sessions, New York holidays excluded, the running session included.
    EXPECT_GE(year.size(), 250u);
    EXPECT_LE(year.size(), 253u);

    // In June these UTC times are midnight and 19:00 in New York, so the range encloses exactly
    // one session, that of 12 June.
    const auto day = market.dailyBars("AAPL", at("2024-06-12T04:00:00Z"), at("2024-06-12T23:00:00Z"), midSession);
    ASSERT_EQ(day.size(), 1u);
    const auto minutesOfDay = market.minuteBars("AAPL", at("2024-06-12T04:00:00Z"), at("2024-06-12T23:00:00Z"), 1, midSession);
    ASSERT_EQ(minutesOfDay.size(), 390u);
    // The running high starts below and the running low above any price here, so the first minute
    // replaces both.
    double high = 0;
    double low = 1e9;
    std::int64_t volume = 0;
    for (const auto& bar : minutesOfDay) {
        high = std::max(high, bar.high);
        low = std::min(low, bar.low);
        volume += bar.volume;
    }
    // The doubles are compared exactly, on purpose: the day has to be built from its own minutes,
    // and a day drawn separately that came out merely close would fail.
    EXPECT_EQ(day[0].open, minutesOfDay.front().open);
    EXPECT_EQ(day[0].close, minutesOfDay.back().close);
    EXPECT_EQ(day[0].high, high);
    EXPECT_EQ(day[0].low, low);
    EXPECT_EQ(day[0].volume, volume);

    const auto fives = market.minuteBars("AAPL", at("2024-06-12T04:00:00Z"), at("2024-06-12T23:00:00Z"), 5, midSession);
    // 390 minutes in groups of five make 78 bars.
    ASSERT_EQ(fives.size(), 78u);
    // Bar 1 covers minutes 5 to 9, 09:35 to 09:39, so it opens with minute 5 and closes with
    // minute 9.
    EXPECT_EQ(fives[1].open, minutesOfDay[5].open);
    EXPECT_EQ(fives[1].close, minutesOfDay[9].close);
}

TEST(SyntheticMarketTest, PricesStayPlausibleOverAYear) {
    SyntheticMarket market;
    for (const auto& profile : SyntheticMarket::demoProfiles()) {
        const auto year = market.dailyBars(profile.symbol, at("2023-06-14T16:00:00Z"), midSession, midSession);
        for (const auto& bar : year) {
            // A wide band around the profile's base price: with a base of 100, a whole year has to
            // stay between 40 and 250.
            EXPECT_GT(bar.low, profile.basePrice * 0.4) << profile.symbol;
            EXPECT_LT(bar.high, profile.basePrice * 2.5) << profile.symbol;
        }
        // Day-to-day moves of the size the profile names, not flat and not wild.
        double sum = 0;
        // Starts at 1 because each move needs the close before it, so n bars give n - 1 moves.
        for (std::size_t i = 1; i < year.size(); ++i) {
            const double move = std::log(year[i].close / year[i - 1].close);
            sum += move * move;
        }
        // The root mean square of the log moves, without taking off their mean. Closes of 100, 101
        // and 100 give two moves of about 0.00995 in size, and so a result of about 0.00995.
        const double realised = std::sqrt(sum / static_cast<double>(year.size() - 1));
        // The band is relative to each profile: a daily volatility of 0.01 allows a realised one
        // between 0.006 and 0.016, which leaves room for chance in a year of draws.
        EXPECT_GT(realised, profile.dailyVolatility * 0.6) << profile.symbol;
        EXPECT_LT(realised, profile.dailyVolatility * 1.6) << profile.symbol;
    }
}

TEST(SyntheticMarketTest, ChainsSitAroundThePriceWithOrderedQuotesAndSaneGreeks) {
    SyntheticMarket market;
    for (const auto* symbol : {"SPY", "TSLA", "ZZZ"}) {
        SCOPED_TRACE(symbol);
        const auto payload = chain(market, symbol, midSession, 30);
        const double price = payload["underlyingPrice"].get<double>();
        EXPECT_EQ(payload["status"], "SUCCESS");
        EXPECT_FALSE(payload.contains("underlying")) << "the underlying quote only when asked";
        int contracts = 0;
        // Both sides go through the same checks, and only the direction of the price order and the
        // sign of delta differ.
        for (const auto* side : {"callExpDateMap", "putExpDateMap"}) {
            const bool call = std::string(side) == "callExpDateMap";
            ASSERT_FALSE(payload[side].empty());
            for (const auto& [expiration, strikes] : payload[side].items()) {
                double lowest = 1e9;
                double highest = 0;
                // Starts beyond any real value, high for calls and below zero for puts, so the
                // first strike of each expiration passes the order checks that compare it with its
                // predecessor.
                double previousValue = call ? 1e9 : -1;
                double previousMark = previousValue;
                // The order checks compare each strike with the one visited just before, so they
                // need the strikes to come in rising order.
                for (const auto& [strikeText, list] : strikes.items()) {
                    const auto& contract = list.at(0);
                    const double strike = contract["strikePrice"].get<double>();
                    // The map's key is the strike as text and must parse back to exactly the
                    // contract's own strikePrice.
                    EXPECT_EQ(std::stod(strikeText), strike);
                    lowest = std::min(lowest, strike);
                    highest = std::max(highest, strike);
                    const double bid = contract["bid"].get<double>();
                    const double ask = contract["ask"].get<double>();
                    const double mark = contract["mark"].get<double>();
                    EXPECT_GE(bid, 0.0);
                    EXPECT_LE(bid, mark);
                    EXPECT_LE(mark, ask);
                    // Strict, unlike the checks around the mark: the spread may never close to
                    // zero, even for an option that is worth almost nothing and has a bid of 0.
                    EXPECT_LT(bid, ask);
                    EXPECT_LE(bid, contract["last"].get<double>());
                    EXPECT_LE(contract["last"].get<double>(), ask);
                    const double delta = contract["delta"].get<double>();
                    const double value = contract["theoreticalOptionValue"].get<double>();
                    // Model prices are strictly ordered; quoted marks within a tick.
                    if (call) {
                        EXPECT_GE(delta, 0.0);
                        EXPECT_LE(delta, 1.0);
                        // The 1e-9 only absorbs floating-point noise, while the marks below get a
                        // whole cent because quoting can shift neighbours against each other. A
                        // call mark going from 1.20 to 1.25 at the next strike still fails.
                        EXPECT_LE(value, previousValue + 1e-9) << "calls cheapen as the strike rises";
                        EXPECT_LE(mark, previousMark + 0.01);
                    } else {
                        EXPECT_LE(delta, 0.0);
                        EXPECT_GE(delta, -1.0);
                        EXPECT_GE(value, previousValue - 1e-9) << "puts dearen as the strike rises";
                        EXPECT_GE(mark, previousMark - 0.01);
                    }
                    previousValue = value;
                    previousMark = mark;
                    // Strict on both sides, so a strike exactly at the price is in the money for
                    // neither the call nor the put.
                    EXPECT_EQ(contract["inTheMoney"].get<bool>(), call ? strike < price : strike > price);
                    EXPECT_GE(contract["openInterest"].get<std::int64_t>(), 0);
                    EXPECT_TRUE(contract["optionDeliverablesList"][0]["deliverableUnits"].is_number());
                    // Chain contracts name this field "bid", whereas the quotes payload uses
                    // "bidPrice"; the two shapes must not be mixed.
                    EXPECT_FALSE(contract.contains("bidPrice"));
                    ++contracts;
                }
                // Checked per expiration: strikes have to lie on both sides of the price, not just
                // near it.
                EXPECT_LT(lowest, price);
                EXPECT_GT(highest, price);
            }
        }
        // The payload's own count covers calls and puts of all expirations together, which is why
        // the counter is declared outside the loop over the sides.
        EXPECT_EQ(payload["numberOfContracts"].get<int>(), contracts);
    }
}

TEST(SyntheticMarketTest, OpenInterestPeaksNearTheMoney) {
    SyntheticMarket market;
    // Index 0 is the expiration of the running day, so the contracts below use index 1, the next
    // trading day's, which still has time left.
    const auto expirations = market.expirations("SPY", midSession, 3);
    const double price = market.lastPrice("SPY", midSession);
    // SPY's price is rounded to a whole-dollar strike, at most half a dollar from the money, and
    // the far strike lies 60 dollars above it.
    const auto near = market.optionQuote("SPY", expirations[1], OptionsDataKit::OptionRight::call, std::round(price), midSession);
    const auto far = market.optionQuote("SPY", expirations[1], OptionsDataKit::OptionRight::call, std::round(price) + 60, midSession);
    EXPECT_GT(near.openInterest, 4 * far.openInterest);
    EXPECT_GT(near.gamma, far.gamma);
    // A call at the money has a delta near one half; 0.35 to 0.65 leaves room for the rounded
    // strike.
    EXPECT_NEAR(near.delta, 0.5, 0.15);
}

// Open interest is settled once a day: every sample of one day, before the
// open and through the session, reads the same figure while the price
// moves, and the next trading day brings new figures.
TEST(SyntheticMarketTest, OpenInterestStaysTheSameAllDay) {
    SyntheticMarket market;
    // Index 1 is Monday 17 June, so the contract is still listed at noon that day, when the next
    // day's figures are read.
    const auto expiration = market.expirations("SPY", midSession, 3)[1];
    const double price = std::round(market.lastPrice("SPY", midSession));
    // Everything but the strike, the right and the time is fixed, so a difference between two
    // calls with the same contract can only come from the time.
    const auto interest = [&](double strike, OptionsDataKit::OptionRight right, Clock::Instant now) {
        return market.optionQuote("SPY", expiration, right, strike, now).openInterest;
    };
    // 06:00, 09:31, 12:00 and 15:59 in New York on Friday 14 June 2024, and
    // Monday 17 June at noon.
    const std::vector<Clock::Instant> sameDay{at("2024-06-14T10:00:00Z"), at("2024-06-14T13:31:00Z"), midSession,
                                              at("2024-06-14T19:59:00Z")};
    const auto nextDay = at("2024-06-17T16:00:00Z");
    // Makes sure the price really moved between 09:31 and 15:59. With a price that stood still,
    // equal open interest would prove nothing.
    EXPECT_NE(market.lastPrice("SPY", sameDay[1]), market.lastPrice("SPY", sameDay[3]));
    int changedNextDay = 0;
    // 21 strikes with two rights each give 42 contracts, all on whole dollars because the price
    // was rounded first.
    for (double strike = price - 10; strike <= price + 10; strike += 1) {
        for (const auto right : {OptionsDataKit::OptionRight::call, OptionsDataKit::OptionRight::put}) {
            SCOPED_TRACE(strike);
            const auto first = interest(strike, right, sameDay[0]);
            for (const auto& now : sameDay) {
                EXPECT_EQ(interest(strike, right, now), first);
            }
            // Counted instead of asserted per contract, since one contract may well draw the same
            // figure on two days. One changed contract in the whole set is enough.
            changedNextDay += interest(strike, right, nextDay) != first ? 1 : 0;
        }
    }
    EXPECT_GT(changedNextDay, 0);
}

TEST(SyntheticMarketTest, ExpirationsFollowTheListingRules) {
    SyntheticMarket market;
    // SPY lists every trading day, today's while its session runs.
    const auto daily = market.expirations("SPY", midSession, 5);
    // At least five, not exactly: the monthly expirations are listed on top of the number asked
    // for when they lie further out.
    ASSERT_GE(daily.size(), 5u);
    EXPECT_EQ(daily[0], year_month_day(year{2024}, June, day{14}));
    // 15 and 16 June are a weekend, so Monday follows Friday directly.
    EXPECT_EQ(daily[1], year_month_day(year{2024}, June, day{17}));
    // Juneteenth (Wednesday 19 June 2024) is a holiday.
    EXPECT_EQ(daily[2], year_month_day(year{2024}, June, day{18}));
    EXPECT_EQ(daily[3], year_month_day(year{2024}, June, day{20}));
    // AAPL lists Fridays, and after today's close the next one.
    const auto weekly = market.expirations("AAPL", at("2024-06-14T21:00:00Z"), 3);
    // 21:00 UTC is 17:00 in New York, an hour after the close, so Friday 14 June is no longer
    // listed.
    EXPECT_EQ(weekly[0], year_month_day(year{2024}, June, day{21}));
    EXPECT_EQ(weekly[1], year_month_day(year{2024}, June, day{28}));
    // The next two monthly ones (third Fridays) are always listed.
    EXPECT_NE(std::find(weekly.begin(), weekly.end(), year_month_day(year{2024}, July, day{19})), weekly.end());
    // The Thursday before a Good Friday takes that week's expiration.
    const auto easter = market.expirations("AAPL", at("2024-03-25T16:00:00Z"), 1);
    // Good Friday was 29 March in 2024, so the expiration moves back to Thursday the 28th.
    EXPECT_EQ(easter[0], year_month_day(year{2024}, March, day{28}));
}

TEST(SyntheticMarketTest, QuotesMoveOverTimeInTheBrokersShape) {
    SyntheticMarket market;
    // The weekend is included on purpose: quotes keep ticking without a session, so a client has
    // something to show at any hour.
    for (const auto now : {midSession, weekend}) {
        std::set<double> lasts;
        for (int second = 0; second < 10; ++second) {
            const auto payload = market.quotesPayload({"SPY"}, now + seconds(second));
            const auto& quote = payload["SPY"]["quote"];
            EXPECT_EQ(payload["SPY"]["assetMainType"], "EQUITY");
            EXPECT_LT(quote["bidPrice"].get<double>(), quote["askPrice"].get<double>());
            lasts.insert(quote["lastPrice"].get<double>());
        }
        // Ten samples one second apart need only three different prices, because ticks may repeat
        // or return to an earlier price.
        EXPECT_GE(lasts.size(), 3u) << "the last price ticks";
    }
    const auto stream = market.levelOneEquityItem("QQQ", midSession);
    EXPECT_EQ(stream["key"], "QQQ");
    // Streamed items name their fields by number: 1 is the bid and 2 the ask, so this is the same
    // spread check as for the quotes.
    EXPECT_LT(stream["1"].get<double>(), stream["2"].get<double>());

    // Takes the first strike of the first call expiration. The contract is copied out with auto,
    // because the chain is a temporary that is gone after this statement and a reference into it
    // would dangle.
    const auto contract = chain(market, "SPY", midSession, 4)["callExpDateMap"].begin()->begin()->at(0);
    const auto symbol = contract["symbol"].get<std::string>();
    // One symbol that can't be read doesn't spoil the request: the option is still quoted, and the
    // other is listed under "errors".
    const auto option = market.quotesPayload({symbol, "not a symbol"}, midSession);
    EXPECT_EQ(option[symbol]["assetMainType"], "OPTION");
    // The quote, the chain and the stream item below are computed for the same instant, so they
    // have to agree exactly on the mark.
    EXPECT_EQ(option[symbol]["quote"]["mark"], contract["mark"]);
    EXPECT_EQ(option["errors"]["invalidSymbols"][0], "not a symbol");
    const auto item = market.levelOneOptionItem(symbol, midSession);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ((*item)["20"], contract["strikePrice"]);
    EXPECT_EQ((*item)["37"], contract["mark"]);
    // An equity symbol is no option contract, so the option item is refused with an empty result.
    EXPECT_FALSE(market.levelOneOptionItem("SPY", midSession).has_value());
}

TEST(SyntheticMarketTest, PriceHistoryAnswersTheBrokersPeriodsAndFrequencies) {
    SyntheticMarket market;
    const auto minutes = history(market, "SPY", midSession, "day", 2, "minute", 5);
    EXPECT_EQ(minutes["symbol"], "SPY");
    // Two days means Thursday in full, 390 / 5 = 78 candles, and the running Friday with 150 / 5 =
    // 30, so the unfinished session counts as one of the two.
    EXPECT_EQ(minutes["candles"].size(), 78u + 30u);
    EXPECT_TRUE(minutes.contains("previousClose"));
    EXPECT_TRUE(minutes["candles"][0].contains("datetime"));

    const auto yearly = history(market, "TSLA", midSession, "year", 1, "daily");
    EXPECT_GE(yearly["candles"].size(), 250u);
    const auto weekly = history(market, "TSLA", midSession, "year", 1, "weekly");
    // A year has about 52 weeks, and the bounds allow for partial weeks at both ends of the range.
    EXPECT_GE(weekly["candles"].size(), 51u);
    EXPECT_LE(weekly["candles"].size(), 54u);

    Testing::SyntheticHistoryQuery bad;
    // Not a well-formed symbol, so the market refuses the query as a whole. The routes turn this
    // empty result into a 400.
    bad.symbol = "spy; drop";
    EXPECT_FALSE(market.priceHistoryPayload(bad, midSession).has_value());
}

TEST(SyntheticMarketTest, MarketHoursFollowTheCalendarAndTheZone) {
    const auto open = SyntheticMarket::marketHoursPayload({"equity", "option"}, year_month_day(year{2024}, June, day{14}));
    EXPECT_TRUE(open["equity"]["EQ"]["isOpen"].get<bool>());
    // The hours carry New York's offset for that day, -04:00 in June under daylight saving time.
    EXPECT_EQ(open["equity"]["EQ"]["sessionHours"]["regularMarket"][0]["start"], "2024-06-14T09:30:00-04:00");
    EXPECT_EQ(open["option"]["EQO"]["sessionHours"]["regularMarket"][0]["end"], "2024-06-14T16:00:00-04:00");
    // 5 March comes before the clocks change on 10 March 2024, so the same 16:00 close has the
    // offset -05:00.
    const auto winter = SyntheticMarket::marketHoursPayload({"equity"}, year_month_day(year{2024}, March, day{5}));
    EXPECT_EQ(winter["equity"]["EQ"]["sessionHours"]["regularMarket"][0]["end"], "2024-03-05T16:00:00-05:00");
    const auto holiday = SyntheticMarket::marketHoursPayload({"equity"}, year_month_day(year{2024}, July, day{4}));
    EXPECT_FALSE(holiday["equity"]["EQ"]["isOpen"].get<bool>());
    // On a closed day the hours are left out altogether, not sent as an empty object, so a reader
    // has to look at isOpen or test for the member first.
    EXPECT_FALSE(holiday["equity"]["EQ"].contains("sessionHours"));
}

} // namespace
