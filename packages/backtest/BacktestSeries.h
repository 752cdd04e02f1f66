// The input of a bar back-test: a symbol's bars and one market snapshot per
// bar (candle i and snapshot i describe the same bar). The engines see only
// the snapshots; the candles serve for fills, excursions and exits. The
// candles are a CandleSeries, so the snapshots' own series can be views of the
// same storage. Compared by value.
#pragma once

#include "signals/market/CandleSeries.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/market/Timeframe.h"

#include <string>
#include <vector>

namespace BacktestKit {

struct BacktestSeries {
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    SignalKit::CandleSeries candles;
    std::vector<SignalKit::MarketStateSnapshot> snapshots;

    bool operator==(const BacktestSeries&) const = default;
};

} // namespace BacktestKit
