/*
 * Keeps candle bars in an object store and answers which parts of a time span are held in full.
 * Both storeCandles forms lead to store, which stages the bars, the header of their symbol and bar
 * size, and one merged coverage stretch in the shared context, then commits them with a single
 * save. Coverage records alone decide what missing reports, and hasCachedData and missingRanges
 * only reshape its answer. fetchCandles reads bars without looking at coverage. Staged changes sit
 * in context_, so a write failing midway rolls back, or the next save would carry them.
 */
#include "LiveSimKit/store/HistoricalDataCache.h"

#include "LiveSimKit/store/CachedCandle.h"
#include "LiveSimKit/store/CachedCoverage.h"
#include "LiveSimKit/store/StoreConfiguration.h"
#include "platform/Coding/Iso8601.h"
#include "platform/ObjectStore/Entity.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace LiveSimKit {

namespace {

using ObjectStore::FetchDescriptor;
using ObjectStore::key;

// The text stored in the timeframe fields and built into ids and keys, so a changed spelling would
// no longer match records already saved.
std::string timeframeText(SignalKit::Timeframe timeframe) { return std::string(Coding::toString(timeframe)); }

Clock::Duration barLength(SignalKit::Timeframe timeframe) {
    return std::chrono::minutes(SignalKit::barMinutes(timeframe));
}

// Exact comparison, used by store to leave an unchanged bar unedited. A NaN never equals itself,
// so a bar holding one counts as changed each time it is stored.
bool sameValues(const CachedCandle& stored, const SignalKit::Candle& candle) {
    return stored.open == candle.open && stored.high == candle.high && stored.low == candle.low &&
           stored.close == candle.close && stored.volume == candle.volume;
}

} // namespace

std::string CachedCandle::candleID(const std::string& symbol, SignalKit::Timeframe timeframe,
                                   Clock::Instant timestamp) {
    return symbol + "_" + timeframeText(timeframe) + "_" + Coding::formatIso8601(timestamp, false).value_or("?");
}

CachedCandle CachedCandle::make(const std::string& symbol, SignalKit::Timeframe timeframe,
                                const SignalKit::Candle& candle) {
    return CachedCandle{candleID(symbol, timeframe, candle.timestamp), symbol, timeframeText(timeframe),
                        candle.timestamp, candle.open, candle.high, candle.low, candle.close, candle.volume};
}

// Built on the first call and shared from then on. The index lists its fields in the order the
// queries narrow them: symbol and timeframe by equality, then timestamp by range.
const ObjectStore::EntityDescription& CachedCandle::storeEntity() {
    static const auto entity = ObjectStore::Entity<CachedCandle>("CachedCandle")
        .field("id", &CachedCandle::id)
        .field("symbol", &CachedCandle::symbol)
        .field("timeframe", &CachedCandle::timeframe)
        .field("timestamp", &CachedCandle::timestamp)
        .field("open", &CachedCandle::open)
        .field("high", &CachedCandle::high)
        .field("low", &CachedCandle::low)
        .field("close", &CachedCandle::close)
        .field("volume", &CachedCandle::volume)
        .index({"symbol", "timeframe", "timestamp"}, true);
    return entity;
}

std::string CachedSymbolData::key(const std::string& symbol, SignalKit::Timeframe timeframe) {
    return symbol + "_" + timeframeText(timeframe);
}

const ObjectStore::EntityDescription& CachedSymbolData::storeEntity() {
    static const auto entity = ObjectStore::Entity<CachedSymbolData>("CachedSymbolData")
        .field("symbolTimeframeKey", &CachedSymbolData::symbolTimeframeKey, ObjectStore::unique)
        .field("symbol", &CachedSymbolData::symbol)
        .field("timeframe", &CachedSymbolData::timeframe)
        .field("earliestDate", &CachedSymbolData::earliestDate)
        .field("latestDate", &CachedSymbolData::latestDate)
        .field("lastUpdated", &CachedSymbolData::lastUpdated)
        .field("candleCount", &CachedSymbolData::candleCount);
    return entity;
}

const ObjectStore::EntityDescription& CachedCoverage::storeEntity() {
    static const auto entity = ObjectStore::Entity<CachedCoverage>("CachedCoverage")
        .field("symbolTimeframeKey", &CachedCoverage::symbolTimeframeKey, ObjectStore::indexed)
        .field("start", &CachedCoverage::start)
        .field("end", &CachedCoverage::end);
    return entity;
}

ObjectStore::Schema HistoricalDataCache::schema() {
    return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<CachedSymbolData, CachedCandle, CachedCoverage>());
}

HistoricalDataCache::Result<ObjectStore::Container> HistoricalDataCache::makeContainer(
    bool inMemory, bool cloudSyncEnabled, const std::optional<std::filesystem::path>& storeURL,
    const std::string& cloudKitContainerIdentifier) {
    return ObjectStore::Container::open(
        schema(), detail::storeConfiguration(storeName, inMemory, cloudSyncEnabled, storeURL, cloudKitContainerIdentifier));
}

HistoricalDataCache::Result<HistoricalDataCache> HistoricalDataCache::open(
    bool inMemory, bool cloudSyncEnabled, const std::optional<std::filesystem::path>& storeURL) {
    auto container = makeContainer(inMemory, cloudSyncEnabled, storeURL);
    if (!container) {
        return tl::unexpected(std::move(container.error()));
    }
    return HistoricalDataCache(std::move(*container));
}

// context_ is built from the member, not from the parameter, which has been moved from by then;
// this relies on container_ being declared before context_.
HistoricalDataCache::HistoricalDataCache(ObjectStore::Container container)
    : container_(std::move(container)), context_(container_) {}

HistoricalDataCache::Result<void> HistoricalDataCache::saveOrRollBack() {
    auto saved = context_.save();
    if (!saved) {
        // Nothing of a failed write waits for a later save.
        context_.rollback();
    }
    return saved;
}

std::optional<DateRange> HistoricalDataCache::cachedDateRange(const std::string& symbol,
                                                              SignalKit::Timeframe timeframe) {
    auto header = context_.fetchFirst(FetchDescriptor<CachedSymbolData>().where(
        key(&CachedSymbolData::symbolTimeframeKey) == CachedSymbolData::key(symbol, timeframe)));
    // Two layers are checked: the outer one is a store failure, the inner one a key without a
    // header, and both end as no range.
    if (!header || !*header) {
        return std::nullopt;
    }
    // The result may span holes: bars held for 10:00 to 10:30 and for 14:00 to 14:30 give 10:00 to
    // 14:30.
    return DateRange{(**header)->earliestDate, (**header)->latestDate};
}

// Returns what is held and gives no sign of holes, so a caller that needs the range complete asks
// hasCachedData or missingRanges first. An end before start matches no bar and gives an empty
// list.
HistoricalDataCache::Result<std::vector<SignalKit::Candle>> HistoricalDataCache::fetchCandles(
    const std::string& symbol, SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end) {
    auto records = context_.fetch(FetchDescriptor<CachedCandle>()
                                      .where(key(&CachedCandle::symbol) == symbol &&
                                             key(&CachedCandle::timeframe) == timeframeText(timeframe) &&
                                             key(&CachedCandle::timestamp) >= start &&
                                             key(&CachedCandle::timestamp) <= end)
                                      .sortedBy(&CachedCandle::timestamp));
    if (!records) {
        return tl::unexpected(std::move(records.error()));
    }
    std::vector<SignalKit::Candle> candles;
    candles.reserve(records->size());
    for (const auto& record : *records) {
        candles.push_back(record->toCandle());
    }
    return candles;
}

// missing depends on the order by start: it walks the stretches once and stops at the first one
// past the request.
HistoricalDataCache::Result<std::vector<DateRange>> HistoricalDataCache::coverage(const std::string& coverageKey) {
    auto records = context_.fetch(FetchDescriptor<CachedCoverage>()
                                      .where(key(&CachedCoverage::symbolTimeframeKey) == coverageKey)
                                      .sortedBy(&CachedCoverage::start));
    if (!records) {
        return tl::unexpected(std::move(records.error()));
    }
    std::vector<DateRange> ranges;
    for (const auto& record : *records) {
        ranges.push_back({record->start, record->end});
    }
    return ranges;
}

// Walks the held stretches in time order, with `from` as the point up to which the request is
// settled, and lists the gaps in between. With five-minute bars, 10:00 to 10:30 held and 10:00 to
// 11:00 asked for, `from` moves to 10:30 and the one part is 10:30 to 11:00.
HistoricalDataCache::Result<std::vector<DateRange>> HistoricalDataCache::missing(const std::string& symbol,
                                                                                SignalKit::Timeframe timeframe,
                                                                                Clock::Instant start,
                                                                                Clock::Instant end) {
    if (end < start) {
        return std::vector<DateRange>();
    }
    auto held = coverage(CachedSymbolData::key(symbol, timeframe));
    if (!held) {
        return tl::unexpected(std::move(held.error()));
    }
    // A part next to a held stretch holds a bar only a bar's length away
    // from it: the bar after a held end starts a bar later, the bar before a
    // held start a bar earlier.
    const Clock::Duration bar = barLength(timeframe);
    std::vector<DateRange> parts;
    // Drops a gap too short for a bar, yet reports the others with their unshifted bounds. With
    // five-minute bars, a held end of 10:30 and a held start of 10:40 give first and last both
    // 10:35, so 10:30 to 10:40 is listed; 10:30 and 10:38 give 10:35 and 10:33, and nothing is
    // listed.
    const auto add = [&](Clock::Instant from, bool fromHeld, Clock::Instant to, bool toHeld) {
        const Clock::Instant first = fromHeld ? from + bar : from;
        const Clock::Instant last = toHeld ? to - bar : to;
        if (first <= last) {
            parts.push_back({from, to});
        }
    };
    Clock::Instant from = start;
    bool fromHeld = false;
    for (const DateRange& stretch : *held) {
        if (stretch.end < start) {
            continue;
        }
        // The list is sorted by start, so no later stretch can reach the request either.
        if (stretch.start > end) {
            break;
        }
        if (stretch.start > from) {
            add(from, fromHeld, stretch.start, true);
        }
        // Only moves forward: a stretch that ended before `from` would otherwise reopen time
        // already settled.
        if (stretch.end >= from) {
            from = stretch.end;
            fromHeld = true;
        }
    }
    // The second case is a request for a single instant that no stretch holds: start equals end,
    // and the plain comparison alone would report it as held.
    if (from < end || (from == end && !fromHeld)) {
        add(from, fromHeld, end, false);
    }
    return parts;
}

// A store failure turns into the whole request, so it reads as nothing held and not as a complete
// range. A reversed range cannot come back this way, as missing returns early for it.
std::vector<DateRange> HistoricalDataCache::missingRanges(const std::string& symbol, SignalKit::Timeframe timeframe,
                                                          Clock::Instant start, Clock::Instant end) {
    auto parts = missing(symbol, timeframe, start, end);
    return parts ? std::move(*parts) : std::vector<DateRange>{DateRange{start, end}};
}

// A store failure counts as not cached. An end before start has no missing parts and therefore
// gives true.
bool HistoricalDataCache::hasCachedData(const std::string& symbol, SignalKit::Timeframe timeframe,
                                        Clock::Instant start, Clock::Instant end) {
    const auto parts = missing(symbol, timeframe, start, end);
    return parts && parts->empty();
}

HistoricalDataCache::Result<void> HistoricalDataCache::storeCandles(std::span<const SignalKit::Candle> candles,
                                                                    const std::string& symbol,
                                                                    SignalKit::Timeframe timeframe) {
    if (candles.empty()) {
        return {};
    }
    return store(candles, symbol, timeframe, std::nullopt);
}

HistoricalDataCache::Result<void> HistoricalDataCache::storeCandles(std::span<const SignalKit::Candle> candles,
                                                                    const std::string& symbol,
                                                                    SignalKit::Timeframe timeframe,
                                                                    DateRange fetched) {
    if (fetched.end < fetched.start) {
        return tl::unexpected(ObjectStore::StoreError{
            ObjectStore::StoreError::Kind::invalidRequest,
            "The candles of " + symbol + " were not cached: the range they were fetched for ends before it starts.",
            0});
    }
    return store(candles, symbol, timeframe, fetched);
}

HistoricalDataCache::Result<void> HistoricalDataCache::store(std::span<const SignalKit::Candle> candles,
                                                             const std::string& symbol,
                                                             SignalKit::Timeframe timeframe,
                                                             std::optional<DateRange> fetched) {
    const std::string text = timeframeText(timeframe);
    const std::string headerKey = CachedSymbolData::key(symbol, timeframe);

    // One bar per time: of two in the batch, the later in the list wins.
    std::map<Clock::Instant, SignalKit::Candle> batch;
    for (const SignalKit::Candle& candle : candles) {
        batch.insert_or_assign(candle.timestamp, candle);
    }
    std::optional<DateRange> covered = fetched;
    if (!batch.empty()) {
        const Clock::Instant first = batch.begin()->first;
        const Clock::Instant last = batch.rbegin()->first;
        covered = covered ? DateRange{std::min(covered->start, first), std::max(covered->end, last)}
                          : DateRange{first, last};
    }
    // With neither bars nor a range there is nothing to mark, and the code below dereferences
    // `covered` unchecked.
    if (!covered) {
        return {};
    }

    std::int64_t added = 0;
    if (!batch.empty()) {
        auto held = context_.fetch(FetchDescriptor<CachedCandle>().where(
            key(&CachedCandle::symbol) == symbol && key(&CachedCandle::timeframe) == text &&
            key(&CachedCandle::timestamp) >= batch.begin()->first &&
            key(&CachedCandle::timestamp) <= batch.rbegin()->first));
        if (!held) {
            // No rollback is needed here, since this call has staged nothing yet.
            return tl::unexpected(std::move(held.error()));
        }
        std::map<Clock::Instant, ObjectStore::Ref<CachedCandle>> byTime;
        for (const auto& record : *held) {
            byTime.emplace(record->timestamp, record);
        }
        for (const auto& [time, candle] : batch) {
            const auto found = byTime.find(time);
            if (found == byTime.end()) {
                context_.insert(CachedCandle::make(symbol, timeframe, candle));
                // Counts new bars only. Of three bars, one unknown, one held with another close
                // and one held unchanged, this adds one, edits one and leaves one alone.
                ++added;
            } else if (!sameValues(*found->second, candle)) {
                CachedCandle& stored = found->second.edit();
                stored.open = candle.open;
                stored.high = candle.high;
                stored.low = candle.low;
                stored.close = candle.close;
                stored.volume = candle.volume;
            }
        }
    }

    auto header = context_.fetchFirst(
        FetchDescriptor<CachedSymbolData>().where(key(&CachedSymbolData::symbolTimeframeKey) == headerKey));
    if (!header) {
        // Bars may be staged by now; without the rollback the next successful save would write
        // them without header or coverage.
        context_.rollback();
        return tl::unexpected(std::move(header.error()));
    }
    if (*header) {
        CachedSymbolData& data = (*header)->edit();
        // Widened by the covered range and not just by the bars, so a fetch that returned no bars
        // can also move the span.
        data.earliestDate = std::min(data.earliestDate, covered->start);
        data.latestDate = std::max(data.latestDate, covered->end);
        data.lastUpdated = ObjectStore::recordTime();
        data.candleCount += added;
    } else {
        context_.insert(CachedSymbolData{headerKey, symbol, text, covered->start, covered->end,
                                         ObjectStore::recordTime(), added});
    }

    // Stretches that overlap the new one or lie within a bar of it merge.
    auto stretches = context_.fetch(
        FetchDescriptor<CachedCoverage>().where(key(&CachedCoverage::symbolTimeframeKey) == headerKey));
    if (!stretches) {
        context_.rollback();
        return tl::unexpected(std::move(stretches.error()));
    }
    const Clock::Duration bar = barLength(timeframe);
    // One pass is enough: stretches already stored lie more than a bar apart, so absorbing one
    // cannot bring another within reach unless that one also meets the new range.
    DateRange merged = *covered;
    for (const auto& stretch : *stretches) {
        // Both tests allow one bar of distance, the bound included. With five-minute bars and
        // 10:00 to 10:30 held, a new 10:35 to 11:00 merges into 10:00 to 11:00; a new 10:40 to
        // 11:00 stays apart, as the 10:35 bar is unknown.
        if (stretch->start <= covered->end + bar && stretch->end + bar >= covered->start) {
            merged.start = std::min(merged.start, stretch->start);
            merged.end = std::max(merged.end, stretch->end);
            context_.remove(stretch);
        }
    }
    context_.insert(CachedCoverage{headerKey, merged.start, merged.end});
    return saveOrRollBack();
}

// The sort names the symbol only and sets no order among one symbol's bar sizes.
HistoricalDataCache::Result<std::vector<CachedSymbolData>> HistoricalDataCache::allCachedSymbols() {
    auto records = context_.fetch(FetchDescriptor<CachedSymbolData>().sortedBy(
        &CachedSymbolData::symbol, ObjectStore::SortOrder::forward, ObjectStore::SortComparison::localizedStandard));
    if (!records) {
        return tl::unexpected(std::move(records.error()));
    }
    std::vector<CachedSymbolData> headers;
    for (const auto& record : *records) {
        headers.push_back(*record);
    }
    return headers;
}

// Reads the headers, not the bars, so it is right only while each insert or removal of bars also
// adjusts its header in the same save, as store and clearCache do.
HistoricalDataCache::Result<std::int64_t> HistoricalDataCache::totalCandleCount() {
    auto records = context_.fetch(FetchDescriptor<CachedSymbolData>());
    if (!records) {
        return tl::unexpected(std::move(records.error()));
    }
    std::int64_t total = 0;
    for (const auto& record : *records) {
        total += record->candleCount;
    }
    return total;
}

// Bars, header and coverage go together. Coverage left behind would make hasCachedData answer true
// for bars that are gone, and a leftover header would keep their count in the total.
HistoricalDataCache::Result<void> HistoricalDataCache::clearCache(const std::string& symbol,
                                                                  SignalKit::Timeframe timeframe) {
    const std::string headerKey = CachedSymbolData::key(symbol, timeframe);
    const std::string text = timeframeText(timeframe);
    // Drops removals already staged, so a failure at the second or third step does not leave the
    // first to be saved later.
    const auto failed = [&](ObjectStore::StoreError error) -> Result<void> {
        context_.rollback();
        return tl::unexpected(std::move(error));
    };
    if (auto removed = context_.removeAll(key(&CachedCandle::symbol) == symbol && key(&CachedCandle::timeframe) == text);
        !removed) {
        return failed(std::move(removed.error()));
    }
    if (auto removed = context_.removeAll(key(&CachedSymbolData::symbolTimeframeKey) == headerKey); !removed) {
        return failed(std::move(removed.error()));
    }
    if (auto removed = context_.removeAll(key(&CachedCoverage::symbolTimeframeKey) == headerKey); !removed) {
        return failed(std::move(removed.error()));
    }
    return saveOrRollBack();
}

HistoricalDataCache::Result<void> HistoricalDataCache::clearAllCache() {
    const auto failed = [&](ObjectStore::StoreError error) -> Result<void> {
        context_.rollback();
        return tl::unexpected(std::move(error));
    };
    if (auto removed = context_.removeAll<CachedCandle>(); !removed) {
        return failed(std::move(removed.error()));
    }
    if (auto removed = context_.removeAll<CachedSymbolData>(); !removed) {
        return failed(std::move(removed.error()));
    }
    if (auto removed = context_.removeAll<CachedCoverage>(); !removed) {
        return failed(std::move(removed.error()));
    }
    return saveOrRollBack();
}

} // namespace LiveSimKit
