// A local cache of intraday candles by symbol and bar size, in an object
// store of its own, "historical-data-cache": the bars (CachedCandle), one
// header per symbol and bar size (CachedSymbolData) and the stretches of time
// held completely (CachedCoverage).
//
// A range counts as cached only when every bar of it is held: storing a
// batch marks the span of its bars as held (or the range it was fetched for,
// when the caller says so, which also covers stretches without bars such as
// a holiday), and a stretch between two batches that could hold a bar is a
// hole. missingRanges lists exactly the parts of a request that are not held,
// clipped to the request, earliest first; each part shares its inner bounds
// with the stretches held around it. Storing bars the cache already holds
// does not duplicate them: a bar at a held time replaces the held prices, and
// the header counts each bar once.
//
// All times are absolute instants; no calendar or time zone enters. Ranges
// include both ends. Reads that answer "what is cached" treat a failing store
// as holding nothing; reads of bars and writes return the store's error, and
// a failed write leaves nothing of itself behind.
//
// Opening: in memory, or at the given file; asking for cloud sync fails on
// this platform (syncUnavailable) and is not retried. One owner thread, no
// locks.
#pragma once

#include "LiveSimKit/store/CachedSymbolData.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"
#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimKit {

struct DateRange {
    Clock::Instant start{};
    Clock::Instant end{};

    bool operator==(const DateRange&) const = default;
};

class HistoricalDataCache {
public:
    template <typename T>
    using Result = tl::expected<T, ObjectStore::StoreError>;

    static constexpr std::string_view storeName = "historical-data-cache";

    static ObjectStore::Schema schema();
    static Result<ObjectStore::Container> makeContainer(
        bool inMemory, bool cloudSyncEnabled, const std::optional<std::filesystem::path>& storeURL,
        const std::string& cloudKitContainerIdentifier = "iCloud.com.peloxapps.corvak.livesim");
    static Result<HistoricalDataCache> open(bool inMemory, bool cloudSyncEnabled,
                                            const std::optional<std::filesystem::path>& storeURL);

    explicit HistoricalDataCache(ObjectStore::Container container);

    // From the earliest to the latest cached instant; nothing when the pair
    // was never stored or the store fails.
    std::optional<DateRange> cachedDateRange(const std::string& symbol, SignalKit::Timeframe timeframe);
    // The bars with start <= timestamp <= end, oldest first.
    Result<std::vector<SignalKit::Candle>> fetchCandles(const std::string& symbol, SignalKit::Timeframe timeframe,
                                                        Clock::Instant start, Clock::Instant end);
    // True when every bar of [start, end] is held.
    bool hasCachedData(const std::string& symbol, SignalKit::Timeframe timeframe, Clock::Instant start,
                       Clock::Instant end);
    // The parts of [start, end] not held; the whole range when the store
    // fails, nothing when end lies before start.
    std::vector<DateRange> missingRanges(const std::string& symbol, SignalKit::Timeframe timeframe,
                                         Clock::Instant start, Clock::Instant end);

    // Holds the bars and marks their span as covered. An empty batch changes
    // nothing.
    Result<void> storeCandles(std::span<const SignalKit::Candle> candles, const std::string& symbol,
                              SignalKit::Timeframe timeframe);
    // As above, for bars fetched for `fetched`: the whole range is covered
    // (with the bars' own span, should one lie outside it), even when the
    // batch is empty. A range whose end lies before its start is refused.
    Result<void> storeCandles(std::span<const SignalKit::Candle> candles, const std::string& symbol,
                              SignalKit::Timeframe timeframe, DateRange fetched);

    // Ordered by symbol as people read them (letter case ignored, "X2"
    // before "X10").
    Result<std::vector<CachedSymbolData>> allCachedSymbols();
    // The bars held, summed over the headers.
    Result<std::int64_t> totalCandleCount();

    // Forgets one symbol and bar size (bars, header and coverage).
    Result<void> clearCache(const std::string& symbol, SignalKit::Timeframe timeframe);
    Result<void> clearAllCache();

    const ObjectStore::Container& container() const { return container_; }

private:
    Result<std::vector<DateRange>> coverage(const std::string& key);
    Result<std::vector<DateRange>> missing(const std::string& symbol, SignalKit::Timeframe timeframe,
                                           Clock::Instant start, Clock::Instant end);
    Result<void> store(std::span<const SignalKit::Candle> candles, const std::string& symbol,
                       SignalKit::Timeframe timeframe, std::optional<DateRange> fetched);
    Result<void> saveOrRollBack();

    ObjectStore::Container container_;
    ObjectStore::Context context_;
};

} // namespace LiveSimKit
