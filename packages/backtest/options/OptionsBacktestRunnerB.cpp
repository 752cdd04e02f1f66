/*
 * Turns captured underlying quotes into bars, runs the bar back-test on them and replays its
 * trades as option trades priced from stored quotes. run feeds simulate, which takes each bar
 * trade through selectContract, expiryCloseMs and contractCount, then through debitSpreadTrade or
 * singleLegTrade, and hands the collected trades to OptionsBacktestRunB::make. Results have two
 * layers: an error from a quote source ends the run, while an empty optional means that this bar
 * trade gives no option trade and the loop goes on. The methods share the quote source, fill rules
 * and zone set at construction.
 */
#include "backtest/options/OptionsBacktestRunnerB.h"

#include "backtest/BacktestTrade.h"
#include "backtest/options/StoredQuoteSources.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/TimeUtils.h"
#include "options-data/UnderlyingQuoteStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace BacktestKit {

using OptionsDataKit::OptionContractKey;
using OptionsDataKit::OptionQuote;
using OptionsDataKit::OptionRight;
using OptionsDataKit::UnderlyingQuote;
using OptionsDataKit::TimeUtils::epochMilliseconds;
using SignalKit::Candle;
using SignalKit::TradeSide;

namespace {

// Epoch milliseconds the instant type can hold (years 1 to 9999); quotes
// outside this range are not meaningful captures and are left out.
constexpr std::int64_t minSupportedMs = -62'135'596'800'000;
constexpr std::int64_t maxSupportedMs = 253'402'300'799'999;

// The range is checked before the conversion. An empty result makes buildCandles drop the quote
// rather than fail the run.
std::optional<Clock::Instant> instantOf(std::int64_t ms) {
    if (ms < minSupportedMs || ms > maxSupportedMs) {
        return std::nullopt;
    }
    return Clock::fromEpochMilliseconds(ms);
}

// Signed overflow is undefined in C++, so each limit is tested before subtracting. The tests
// themselves cannot overflow, because a negative b is added to the maximum and a positive b to the
// minimum. simulate relies on this for a very large look-back.
std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    if (b < 0 && a > std::numeric_limits<std::int64_t>::max() + b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (b > 0 && a < std::numeric_limits<std::int64_t>::min() + b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a - b;
}

// Prefers the last trade, then the midpoint, then whichever side exists. With no last price, a bid
// of 10 and an ask of 12 give 11. Zero, negative and NaN values fail the greater-than-zero tests
// and count as missing.
std::optional<double> quotePrice(const UnderlyingQuote& quote) {
    if (quote.last && *quote.last > 0) {
        return *quote.last;
    }
    const bool bidUsable = quote.bid && *quote.bid > 0;
    const bool askUsable = quote.ask && *quote.ask > 0;
    if (bidUsable && askUsable) {
        return (*quote.bid + *quote.ask) * 0.5;
    }
    if (bidUsable) {
        return *quote.bid;
    }
    if (askUsable) {
        return *quote.ask;
    }
    return std::nullopt;
}

// The number of contracts an equity risk budget buys at a per-share price:
// at least 1, and at most what an int32 holds (a budget beyond that is not
// meaningful, and must not become an undefined conversion).
std::int32_t contractCount(double equity, double riskFraction, std::optional<double> price) {
    if (!price || !(*price > 0)) {
        return 1;
    }
    // Each contract covers 100 shares, so equity 25000 at a fraction of 0.02 and a price of 1.50
    // gives 500 / 150 = 3.33, floored to 3 contracts.
    const double raw = std::floor(equity * riskFraction / (*price * 100.0));
    // Written as a negation so that a NaN also ends up as 1 instead of reaching the integer cast.
    if (!(raw >= 1)) {
        return 1;
    }
    if (raw >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(raw);
}

// The strike in price units.
double strikeOf(const OptionContractKey& key) {
    return static_cast<double>(key.strikeX1000) / 1000.0;
}

// Both directions are expressed by buying: a long bar trade buys a call and a short one buys a
// put. selectContract and selectSpreadShortLeg both filter by this, so the two legs of a spread
// have the same right.
OptionRight rightFor(TradeSide side) {
    return side == TradeSide::long_ ? OptionRight::call : OptionRight::put;
}

OptionsTradeB::ExitReason optionExitReason(BacktestTrade::ExitReason reason) {
    using Bar = BacktestTrade::ExitReason;
    using Option = OptionsTradeB::ExitReason;
    // There is no case for expiry because bar trades have no such reason here; simulate sets it
    // itself. endOfData must stay endOfData, since OptionsTradeB::isOpen tests for that value and
    // the metrics depend on it.
    switch (reason) {
    case Bar::targetHit:
        return Option::targetHit;
    case Bar::stopHit:
        return Option::stopHit;
    case Bar::timeStop:
        return Option::timeStop;
    case Bar::sessionClose:
        return Option::sessionClose;
    case Bar::endOfData:
        return Option::endOfData;
    }
    return Option::endOfData;
}

// The calendar date of a YYYYMMDD integer; none when it is not a valid date.
std::optional<std::chrono::year_month_day> expiryDate(std::int64_t expiryYYYYMMDD) {
    // For 20240621 this gives year 2024, then month 202406 - 202400 = 6, then day 21.
    const std::int64_t year = expiryYYYYMMDD / 10000;
    const std::int64_t month = expiryYYYYMMDD / 100 - year * 100;
    const std::int64_t day = expiryYYYYMMDD % 100;
    if (year < 1 || year > 9999 || month < 1 || day < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(year)),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The range test above lets through dates such as 20240230; the calendar check rejects those.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

} // namespace

// Wraps the store in the general quote source and delegates, so the rest of the class deals with a
// single interface.
OptionsBacktestRunnerB::OptionsBacktestRunnerB(std::shared_ptr<OptionsDataKit::OptionsQuoteStore> optionsStore,
                                               OptionsFillRules fillRules, SignalKit::MarketTimeZone zone)
    : OptionsBacktestRunnerB(std::make_shared<StoredOptionQuotes>(std::move(optionsStore)), fillRules, zone) {}

OptionsBacktestRunnerB::OptionsBacktestRunnerB(std::shared_ptr<OptionQuoteSource> optionsStore,
                                               OptionsFillRules fillRules, SignalKit::MarketTimeZone zone)
    : optionsStore_(std::move(optionsStore)), fillRules_(fillRules), zone_(zone) {}

QuoteResult<OptionsBacktestRunB> OptionsBacktestRunnerB::run(
    const std::string& symbol, SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end,
    const SignalKit::StrategyConfig& config, const BacktestRunner::Engines& engines,
    UnderlyingQuoteSource& underlyingStore, const SnapshotBuilder& snapshotBuilder,
    std::int64_t quoteLookbackMs) const {
    auto quotes = underlyingStore.quotes(symbol, epochMilliseconds(start), epochMilliseconds(end));
    if (!quotes) {
        return tl::unexpected(std::move(quotes.error()));
    }
    BacktestSeries series;
    series.symbol = symbol;
    series.timeframe = timeframe;
    // The candles go into the series before the snapshot builder is called, because the builder
    // gets that stored series and its snapshots may view the same storage.
    series.candles = SignalKit::CandleSeries(buildCandles(*quotes, timeframe));
    series.snapshots = snapshotBuilder(symbol, timeframe, series.candles, config);
    const BacktestRun barRun = BacktestRunner(engines).run(series, config);
    return simulate(barRun, config, quoteLookbackMs);
}

QuoteResult<OptionsBacktestRunB> OptionsBacktestRunnerB::run(
    const std::string& symbol, SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end,
    const SignalKit::StrategyConfig& config, const BacktestRunner::Engines& engines,
    const std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore>& underlyingStore,
    const SnapshotBuilder& snapshotBuilder, std::int64_t quoteLookbackMs) const {
    // The adapter is a local passed by reference. That is enough because the other overload
    // finishes with it before this call returns.
    StoredUnderlyingQuotes underlying(underlyingStore);
    return run(symbol, timeframe, start, end, config, engines, underlying, snapshotBuilder, quoteLookbackMs);
}

QuoteResult<OptionsBacktestRunB> OptionsBacktestRunnerB::simulate(const BacktestRun& barRun,
                                                                  const SignalKit::StrategyConfig& config,
                                                                  std::int64_t quoteLookbackMs) const {
    const double riskFraction = config.risk.maxRiskPctPerTrade.toDouble();
    std::vector<OptionsTradeB> trades;
    for (const auto& barTrade : barRun.trades) {
        const std::int64_t entryMs = epochMilliseconds(barTrade.entryTime);
        const std::int64_t barExitMs = epochMilliseconds(barTrade.exitTime);
        const bool meanReversion = barTrade.strategyType == SignalKit::StrategyType::meanReversion;
        const auto& constraints =
            meanReversion ? config.optionExpression.meanReversion : config.optionExpression.breakout;

        // The window ends at the entry, so no later quote can influence the choice of contract.
        // Its start is held at 0 or above, even when the look-back is longer than the time since
        // the epoch.
        const std::int64_t from = std::max<std::int64_t>(saturatingSubtract(entryMs, quoteLookbackMs), 0);
        auto candidates = optionsStore_->quotes(barRun.symbol, from, entryMs);
        if (!candidates) {
            // A store error abandons the whole run, including the option trades already collected.
            return tl::unexpected(std::move(candidates.error()));
        }
        // The bar trade's entry price stands for the underlying price when strikes are compared.
        const auto chosen = selectContract(*candidates, barTrade.side, constraints, barTrade.entryTime,
                                           barTrade.entryPrice, config.maxStrikeDistancePct);
        if (!chosen) {
            continue;
        }
        // The option leaves with the bar trade, unless its expiry comes
        // first; one that has expired before the entry is not traded.
        std::int64_t exitMs = barExitMs;
        OptionsTradeB::ExitReason reason = optionExitReason(barTrade.exitReason);
        if (const auto expiry = expiryCloseMs(chosen->key.expiryYYYYMMDD)) {
            // Entering exactly at the close already counts as too late. If the expiry is not a
            // valid date there is no close to compare with, and the bar trade's own exit stands.
            if (entryMs >= *expiry) {
                continue;
            }
            // Strictly later: a bar trade that exits exactly at the close keeps its own reason.
            // When the exit is moved, a bar trade that was still open at the data's end becomes a
            // closed expiry trade, so it enters the closed-trade metrics.
            if (barExitMs > *expiry) {
                exitMs = *expiry;
                reason = OptionsTradeB::ExitReason::expiry;
            }
        }
        // Takes the first value present among mark, ask and bid, from the quote that won the
        // selection. It sets the size alone; fills come from separate lookups. A value of zero or
        // below leads contractCount to return 1.
        const std::optional<double> sizingPrice = chosen->mark ? chosen->mark : chosen->ask ? chosen->ask : chosen->bid;
        const std::int32_t contracts = contractCount(barRun.startingEquity, riskFraction, sizingPrice);

        if (config.optionExpression.useDebitSpreadsForMeanReversion && meanReversion) {
            const auto shortLeg = selectSpreadShortLeg(*candidates, *chosen, barTrade.side);
            if (shortLeg) {
                // The count was sized from the long leg's price, not from the net debit, and both
                // legs use it. The same count serves the single contract if the spread falls
                // through.
                auto spread = debitSpreadTrade(chosen->key, shortLeg->key, entryMs, exitMs, contracts, reason);
                if (!spread) {
                    return tl::unexpected(std::move(spread.error()));
                }
                // An unpriced spread falls through to the single contract below. After a priced
                // one, the continue keeps the same bar trade from being recorded twice.
                if (*spread) {
                    trades.push_back(std::move(**spread));
                    continue;
                }
            }
        }
        auto single = singleLegTrade(chosen->key, entryMs, exitMs, contracts, reason);
        if (!single) {
            return tl::unexpected(std::move(single.error()));
        }
        if (*single) {
            trades.push_back(std::move(**single));
        }
    }
    return OptionsBacktestRunB::make(barRun.symbol, epochMilliseconds(barRun.startDate),
                                     epochMilliseconds(barRun.endDate), barRun.startingEquity, std::move(trades));
}

QuoteResult<std::optional<OptionsTradeB>> OptionsBacktestRunnerB::singleLegTrade(const OptionContractKey& key,
                                                                                 std::int64_t entryTs,
                                                                                 std::int64_t exitTs,
                                                                                 std::int32_t contracts,
                                                                                 OptionsTradeB::ExitReason exitReason) const {
    // The outer result reports a store failure and the inner optional says whether a quote exists,
    // so the two are tested separately. Both lookups are made before the inner check, so an error
    // on the exit is reported even when the entry quote is missing.
    auto entryQuote = optionsStore_->latestQuote(key, entryTs);
    if (!entryQuote) {
        return tl::unexpected(std::move(entryQuote.error()));
    }
    auto exitQuote = optionsStore_->latestQuote(key, exitTs);
    if (!exitQuote) {
        return tl::unexpected(std::move(exitQuote.error()));
    }
    if (!*entryQuote || !*exitQuote) {
        return std::optional<OptionsTradeB>();
    }
    // The contract is bought at entry and sold at exit, with the same slippage setting applied to
    // each fill. A trade still open at the data's end is valued by this same sell fill.
    const auto entry = OptionsPricing::fillPrice(**entryQuote, FillSide::buy, fillRules_.slippageBps,
                                                 fillRules_.useMarkFallback);
    const auto exit = OptionsPricing::fillPrice(**exitQuote, FillSide::sell, fillRules_.slippageBps,
                                                fillRules_.useMarkFallback);
    if (!entry || !exit) {
        return std::optional<OptionsTradeB>();
    }
    return std::optional<OptionsTradeB>(OptionsTradeB{
        entryTs, exitTs, *entry, *exit, contracts, {SpreadLeg{key, FillSide::buy, contracts}}, exitReason});
}

QuoteResult<std::optional<OptionsTradeB>> OptionsBacktestRunnerB::debitSpreadTrade(const OptionContractKey& longKey,
                                                                                   const OptionContractKey& shortKey,
                                                                                   std::int64_t entryTs,
                                                                                   std::int64_t exitTs,
                                                                                   std::int32_t contracts,
                                                                                   OptionsTradeB::ExitReason exitReason) const {
    // The order fixes the meaning of the found slots below: 0 and 1 are the long and short legs at
    // entry, 2 and 3 the same legs at exit. Reordering these entries would swap the prices
    // silently.
    const std::tuple<const OptionContractKey*, std::int64_t> lookups[] = {
        {&longKey, entryTs}, {&shortKey, entryTs}, {&longKey, exitTs}, {&shortKey, exitTs}};
    std::optional<OptionQuote> found[4];
    for (std::size_t i = 0; i < 4; ++i) {
        auto quote = optionsStore_->latestQuote(*std::get<0>(lookups[i]), std::get<1>(lookups[i]));
        if (!quote) {
            return tl::unexpected(std::move(quote.error()));
        }
        found[i] = std::move(*quote);
    }
    // All four quotes are needed; a spread with one leg missing is not priced in part.
    if (!found[0] || !found[1] || !found[2] || !found[3]) {
        return std::optional<OptionsTradeB>();
    }
    const auto entry = OptionsPricing::debitSpreadEntry(*found[0], *found[1], fillRules_.slippageBps,
                                                        fillRules_.useMarkFallback);
    const auto exit = OptionsPricing::debitSpreadExit(*found[2], *found[3], fillRules_.slippageBps,
                                                      fillRules_.useMarkFallback);
    if (!entry || !exit) {
        return std::optional<OptionsTradeB>();
    }
    return std::optional<OptionsTradeB>(OptionsTradeB{
        entryTs,
        exitTs,
        *entry,
        *exit,
        contracts,
        {SpreadLeg{longKey, FillSide::buy, contracts}, SpreadLeg{shortKey, FillSide::sell, contracts}},
        exitReason});
}

std::vector<Candle> OptionsBacktestRunnerB::buildCandles(std::span<const UnderlyingQuote> quotes,
                                                         SignalKit::Timeframe timeframe) const {
    const auto minutes = std::chrono::minutes(SignalKit::barMinutes(timeframe));
    // Keeps the bar's start, the quote's time and its position in the input, so sorting moves
    // these small records and leaves the caller's quotes untouched.
    struct Entry {
        Clock::Instant key;
        std::int64_t ts;
        std::size_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(quotes.size());
    for (std::size_t i = 0; i < quotes.size(); ++i) {
        const auto instant = instantOf(quotes[i].ts);
        if (!instant) {
            continue;
        }
        // The bar starts at the wall-clock minute floored to the bar size; it
        // is turned back into an instant with the quote's own offset, so the
        // hour a clock change repeats keeps its two bars apart.
        const SignalKit::LocalTime local = zone_.toLocal(*instant);
        // With 5-minute bars, a quote at 09:37:42 has minute 37, and 37 % 5 = 2, so its bar starts
        // at 09:35. The local distance of 2 minutes 42 seconds is then taken off the instant to
        // form the key.
        const auto localMinute = std::chrono::floor<std::chrono::minutes>(local);
        const auto minuteOfHour =
            std::chrono::floor<std::chrono::minutes>(localMinute - std::chrono::floor<std::chrono::hours>(localMinute));
        const auto barStart = localMinute - minuteOfHour % minutes;
        entries.push_back(Entry{*instant - (local - barStart), quotes[i].ts, i});
    }
    // Quotes may arrive in any order. Sorting by bar and then by time makes each bar a contiguous
    // run whose first and last prices are its open and close. The index settles equal times, so
    // the result does not depend on how std::sort treats ties.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.key, a.ts, a.index) < std::tie(b.key, b.ts, b.index);
    });

    std::vector<Candle> candles;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first;
        // Finds the end of the run that shares one bar start; last is one past it, and the outer
        // loop resumes there.
        while (last < entries.size() && entries[last].key == entries[first].key) {
            ++last;
        }
        std::optional<Candle> candle;
        std::optional<double> firstVolume;
        std::optional<double> lastVolume;
        for (std::size_t k = first; k < last; ++k) {
            const UnderlyingQuote& quote = quotes[entries[k].index];
            // Volume is read before the price check, so a quote without a usable price still
            // counts towards the bar's volume.
            if (quote.volume) {
                if (!firstVolume) {
                    firstVolume = quote.volume;
                }
                lastVolume = quote.volume;
            }
            const auto price = quotePrice(quote);
            if (!price) {
                continue;
            }
            if (!candle) {
                candle = Candle{{}, *price, *price, *price, *price, 0};
            } else {
                candle->high = std::max(candle->high, *price);
                candle->low = std::min(candle->low, *price);
                candle->close = *price;
            }
        }
        // A bar in which no quote had a usable price is left out, so there can be gaps between
        // candles.
        if (candle) {
            // The candle carries the time of the last quote in its bar, not the bar's start. That
            // quote may be one without a price.
            candle->timestamp = Clock::fromEpochMilliseconds(entries[last - 1].ts);
            // The quoted volume is treated as a running total: 1200 first and 1500 last give 300.
            // A total that falls gives 0, and so does a bar with a single volume reading.
            candle->volume = firstVolume ? std::max(*lastVolume - *firstVolume, 0.0) : 0.0;
            candles.push_back(*candle);
        }
        first = last;
    }
    return candles;
}

std::optional<std::int64_t> OptionsBacktestRunnerB::expiryCloseMs(std::int64_t expiryYYYYMMDD) const {
    const auto date = expiryDate(expiryYYYYMMDD);
    if (!date) {
        return std::nullopt;
    }
    // The close is built as wall-clock time and converted through the zone, so daylight saving is
    // respected. In New York, 16:00 is 20:00 UTC in June and 21:00 UTC in January.
    const SignalKit::LocalTime close{std::chrono::local_days(*date).time_since_epoch() + std::chrono::hours(16)};
    return epochMilliseconds(zone_.toInstant(close));
}

std::int32_t OptionsBacktestRunnerB::daysToExpiry(Clock::Instant from, std::int64_t expiryYYYYMMDD) const {
    const auto date = expiryDate(expiryYYYYMMDD);
    if (!date) {
        return 0;
    }
    const SignalKit::LocalTime midnight{std::chrono::local_days(*date).time_since_epoch()};
    const auto difference = midnight - zone_.toLocal(from);
    // The cast drops part days. From 10:00 on the 3rd to midnight at the start of the 5th is 38
    // hours, which counts as 1 day. An expiry on the same or the next day counts as 0, and the
    // dteMin and dteMax limits must be read that way.
    const auto days = std::chrono::duration_cast<std::chrono::days>(difference).count();
    if (days <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(days, std::numeric_limits<std::int32_t>::max()));
}

std::optional<OptionQuote> OptionsBacktestRunnerB::selectContract(std::span<const OptionQuote> candidates,
                                                                  TradeSide side,
                                                                  const SignalKit::OptionConstraintPreset& constraints,
                                                                  Clock::Instant entryTime, double underlyingPrice,
                                                                  double maxStrikeDistancePct) const {
    const OptionRight right = rightFor(side);
    const double u = underlyingPrice;
    const double middle = (constraints.deltaMin + constraints.deltaMax) * 0.5;
    // The floor keeps the division in deltaFit defined when the two delta limits are equal.
    const double width = std::max(constraints.deltaMax - constraints.deltaMin, 0.0001);

    const OptionQuote* best = nullptr;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (const auto& quote : candidates) {
        if (quote.key.right != right) {
            continue;
        }
        const std::int32_t dte = daysToExpiry(entryTime, quote.key.expiryYYYYMMDD);
        if (dte < constraints.dteMin || dte > constraints.dteMax) {
            continue;
        }
        const double strike = strikeOf(quote.key);
        const double distance = u > 0 ? std::fabs(strike - u) / u : 0.0;
        // A NaN distance fails this negated test and is rejected. With no positive underlying
        // price the distance cannot be worked out, so the filter is skipped and strikeFit takes a
        // fixed 0.15, half its maximum.
        if (u > 0 && !(distance <= maxStrikeDistancePct)) {
            continue;
        }
        if (!quote.delta) {
            continue;
        }
        // Put deltas are negative while the limits are compared as magnitudes, so the sign is
        // dropped. A quote without a delta was already passed over above.
        const double absDelta = std::fabs(*quote.delta);
        if (!(constraints.deltaMin <= absDelta && absDelta <= constraints.deltaMax)) {
            continue;
        }
        // In the money means a strike at or below the underlying price for a call, and at or above
        // it for a put. Despite its name, the preference is a hard filter.
        if (constraints.preferITM && !(right == OptionRight::call ? strike <= u : strike >= u)) {
            continue;
        }

        // Take an underlying at 100, a strike of 102, a limit of 0.05, delta 0.45 within 0.4 to
        // 0.6, and a market of 1.90 to 2.10. strikeFit is 0.3 × (1 - 0.02 / 0.05) = 0.18, deltaFit
        // is 0.6 × (1 - 0.05 / 0.2) = 0.45 and the penalty is 0.2 × 0.2 / 2.0 = 0.02, for a score
        // of 0.61.
        const double strikeFit = u > 0 ? 0.3 * std::max(0.0, 1 - distance / maxStrikeDistancePct) : 0.15;
        const double deltaFit = 0.6 * (1 - std::min(std::fabs(absDelta - middle) / width, 1.0));
        // A quote without a positive bid and ask keeps the full penalty, so it ranks as if its
        // spread were as wide as its midpoint.
        double spreadPenalty = 0.2;
        if (quote.bid && quote.ask && *quote.bid > 0 && *quote.ask > 0) {
            const double mid = (*quote.bid + *quote.ask) * 0.5;
            spreadPenalty = 0.2 * std::min((*quote.ask - *quote.bid) / mid, 1.0);
        }
        double score = strikeFit + deltaFit - spreadPenalty;
        // A NaN held as the best score would make each later comparison false and lock that quote
        // in. Minus infinity lets the next ordinary score replace it.
        if (std::isnan(score)) {
            score = -std::numeric_limits<double>::infinity();
        }
        // The null test lets the first eligible quote in even at minus infinity. The strict
        // comparison keeps the earlier candidate on a tie, so the order of the candidates matters.
        if (best == nullptr || score > bestScore) {
            best = &quote;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return *best;
}

std::optional<OptionQuote> OptionsBacktestRunnerB::selectSpreadShortLeg(std::span<const OptionQuote> candidates,
                                                                        const OptionQuote& longLeg, TradeSide side) {
    const OptionRight right = rightFor(side);
    const std::int64_t longStrike = longLeg.key.strikeX1000;
    // The first pass finds the nearest strike further out of the money at the same expiry: the
    // lowest above the long strike for calls, the highest below it for puts. With calls at 100,
    // 105 and 110 and the long leg at 100, it picks 105. Strikes are compared as integers, so
    // equality is exact.
    std::optional<std::int64_t> chosenStrike;
    for (const auto& quote : candidates) {
        if (quote.key.right != right || quote.key.expiryYYYYMMDD != longLeg.key.expiryYYYYMMDD) {
            continue;
        }
        const std::int64_t strike = quote.key.strikeX1000;
        if (right == OptionRight::call) {
            if (strike > longStrike && (!chosenStrike || strike < *chosenStrike)) {
                chosenStrike = strike;
            }
        } else if (strike < longStrike && (!chosenStrike || strike > *chosenStrike)) {
            chosenStrike = strike;
        }
    }
    if (!chosenStrike) {
        return std::nullopt;
    }
    // Several quotes in the window can share the chosen strike, and the first in candidate order
    // is returned. simulate uses just its key and looks the prices up again at the entry and exit
    // times.
    for (const auto& quote : candidates) {
        if (quote.key.right == right && quote.key.expiryYYYYMMDD == longLeg.key.expiryYYYYMMDD &&
            quote.key.strikeX1000 == *chosenStrike) {
            return quote;
        }
    }
    return std::nullopt;
}

} // namespace BacktestKit
