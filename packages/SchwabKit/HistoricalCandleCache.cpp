#include "SchwabKit/HistoricalCandleCache.h"

#include <algorithm>

namespace SchwabKit {

std::optional<std::vector<SignalKit::Candle>> HistoricalCandleCache::lookup(const Key& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void HistoricalCandleCache::store(std::vector<SignalKit::Candle> candles, const Key& key) {
    values_[key] = std::move(candles);
    accessOrder_.erase(std::remove(accessOrder_.begin(), accessOrder_.end(), key), accessOrder_.end());
    accessOrder_.push_back(key);
    if (accessOrder_.size() > maxEntries) {
        values_.erase(accessOrder_.front());
        accessOrder_.erase(accessOrder_.begin());
    }
}

} // namespace SchwabKit
