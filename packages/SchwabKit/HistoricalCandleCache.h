// The last 24 candle answers of one historical-data provider, kept in memory.
// An answer is keyed by everything that shaped it: the symbol as asked (no
// case folding), the bar size, the start and end in whole milliseconds, the
// two extended-hours flags and the warm-up bar count.
//
// Eviction follows the order of the latest store, not of the latest read:
// storing a key moves it to the end; reading does not protect an entry. When
// a store makes the cache hold more than 24 keys, the oldest key goes. One
// owner uses the cache at a time (its thread's event loop serialises it).
#pragma once

#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SchwabKit {

class HistoricalCandleCache {
public:
    struct Key {
        std::string symbol;
        std::string timeframeRawValue;
        std::int64_t startTimeMillis = 0;
        std::int64_t endTimeMillis = 0;
        bool includePremarket = false;
        bool includeAfterHours = false;
        int warmupBars = 0;

        auto operator<=>(const Key&) const = default;
    };

    static constexpr std::size_t maxEntries = 24;

    std::optional<std::vector<SignalKit::Candle>> lookup(const Key& key) const;
    void store(std::vector<SignalKit::Candle> candles, const Key& key);

    std::size_t size() const { return values_.size(); }
    const std::vector<Key>& accessOrder() const { return accessOrder_; }

private:
    std::map<Key, std::vector<SignalKit::Candle>> values_;
    std::vector<Key> accessOrder_;
};

} // namespace SchwabKit
