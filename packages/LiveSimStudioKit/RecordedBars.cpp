/*
 * Folds quotes into candles in two passes: the first files pointers to the quotes under the start
 * of their bucket, the second sorts each bucket by time and reduces it to at most one bar, asking
 * quotePrice for the prices. The ordered map yields the bars by bucket start, so the quotes may
 * arrive in any order.
 */
#include "LiveSimStudioKit/RecordedBars.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace LiveSimStudioKit {

std::optional<double> quotePrice(const OptionsDataKit::UnderlyingQuote& quote) {
    if (quote.last && *quote.last > 0) {
        return quote.last;
    }
    if (quote.bid && quote.ask && *quote.bid > 0 && *quote.ask > 0) {
        return (*quote.bid + *quote.ask) * 0.5;
    }
    if (quote.bid && *quote.bid > 0) {
        return quote.bid;
    }
    if (quote.ask && *quote.ask > 0) {
        return quote.ask;
    }
    return std::nullopt;
}

std::vector<SignalKit::Candle> buildRecordedCandles(std::span<const OptionsDataKit::UnderlyingQuote> quotes,
                                                    SignalKit::Timeframe timeframe,
                                                    const SignalKit::MarketTimeZone& zone) {
    using namespace std::chrono;
    const minutes bucketLength{SignalKit::barMinutes(timeframe)};
    // Buckets keyed by their start in New York wall-clock time.
    std::map<SignalKit::LocalTime, std::vector<const OptionsDataKit::UnderlyingQuote*>> buckets;
    for (const auto& quote : quotes) {
        const auto local = zone.toLocal(Clock::fromEpochMilliseconds(quote.ts));
        const auto hour = floor<hours>(local);
        const auto minute = floor<minutes>(local - hour);
        // Counting restarts each hour. With 15-minute bars a quote at 9:47 gives 47 / 15 = 3,
        // times 15 = 45, so it goes to the 9:45 bucket.
        const auto key = hour + (minute / bucketLength) * bucketLength;
        buckets[SignalKit::LocalTime{duration_cast<Clock::Duration>(key.time_since_epoch())}].push_back(&quote);
    }
    std::vector<SignalKit::Candle> candles;
    candles.reserve(buckets.size());
    for (auto& [key, members] : buckets) {
        // Stable, so quotes with equal times keep their input order, which can decide open and
        // close.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto* a, const auto* b) { return a->ts < b->ts; });
        std::optional<SignalKit::Candle> bar;
        std::optional<double> firstVolume;
        std::optional<double> lastVolume;
        for (const auto* quote : members) {
            // Volume is read before the price test, so a quote without a price still counts
            // towards the bar's volume.
            if (quote->volume) {
                if (!firstVolume) {
                    firstVolume = quote->volume;
                }
                lastVolume = quote->volume;
            }
            const auto price = quotePrice(*quote);
            if (!price) {
                continue;
            }
            if (!bar) {
                bar = SignalKit::Candle{{}, *price, *price, *price, *price, 0};
            }
            bar->high = std::max(bar->high, *price);
            bar->low = std::min(bar->low, *price);
            bar->close = *price;
        }
        if (!bar) {
            continue;
        }
        bar->timestamp = Clock::fromEpochMilliseconds(members.back()->ts);
        // lastVolume is set whenever firstVolume is. A day's volume going from 1,000 to 1,450
        // gives 450; a single reading gives 0.
        bar->volume = firstVolume ? std::max(*lastVolume - *firstVolume, 0.0) : 0.0;
        candles.push_back(*bar);
    }
    return candles;
}

} // namespace LiveSimStudioKit
