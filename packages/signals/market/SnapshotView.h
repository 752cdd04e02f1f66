// A snapshot judged over a shorter candle series: the indicator values of one
// snapshot (VWAP, ATR, EMAs, volumes, value area, ...), the candles of the bar
// being judged and the bars before it, and that bar's timestamp.
//
// This is what `MarketStateSnapshot::replacing` describes, without building a
// snapshot: the engines judge the previous bar, and the V10 engine every bar
// of the day, under the current snapshot's indicator values, and a view costs
// nothing to make. The referenced snapshot must outlive the view.
#pragma once

#include "signals/market/Candle.h"
#include "signals/market/MarketStateSnapshot.h"

#include <span>

namespace SignalKit {

struct SnapshotView {
    const MarketStateSnapshot* indicators = nullptr;
    std::span<const Candle> candles;
    Clock::Instant timestamp{};

    // The whole snapshot: its own series and timestamp.
    static SnapshotView of(const MarketStateSnapshot& snapshot) {
        return SnapshotView{&snapshot, snapshot.candleSeries.candles(), snapshot.timestamp};
    }

    // The first `count` candles, with the timestamp of the new last candle (the
    // snapshot's own when none is left).
    SnapshotView prefix(std::size_t count) const {
        const auto shorter = candles.first(count < candles.size() ? count : candles.size());
        return SnapshotView{indicators, shorter, shorter.empty() ? indicators->timestamp : shorter.back().timestamp};
    }

    const MarketStateSnapshot& snapshot() const { return *indicators; }
    const Candle* last() const { return candles.empty() ? nullptr : &candles.back(); }
};

} // namespace SignalKit
