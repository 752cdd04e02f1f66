// The per-bar snapshot assembly shared by the application's two snapshot
// builders (AppSnapshotBuilder, PriceActionSnapshotBuilder). Both read the
// same indicator series and make the same day levels over past bars only:
// - the opening range (9:30 to 10:00 New York) holds the range's bars seen so
//   far and is final once the range has ended; before its first bar it is the
//   day's range so far;
// - the previous day's high and low are those of the previous trading day's
//   bars (MarketCalendar), absent when the input has none of them;
// - indicator series run forward only (IndicatorSeries.h).
// The profile says where the builders differ.
#pragma once

#include "LiveSimStudioKit/MarketCalendar.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/Candle.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/market/Timeframe.h"

#include <cstddef>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct SnapshotProfile {
    // Fill ema9, ema200, mri, tsi, tsiSignal, roc10, volRatio and bodyRatio
    // and count the EMA stack over 9, 20, 50 and 200 (0 to 3); otherwise
    // those stay empty and the stack compares EMA 20 with EMA 50 (0 or 1).
    bool fullIndicators = true;
    // Each snapshot's candle window, for n input bars, is
    // min(max(n, minimumWindow), maximumWindow) bars ending with its own.
    // The windows are views of one shared storage (CandleSeries::slice).
    std::size_t minimumWindow = 0;
    std::size_t maximumWindow = 0;
};

std::vector<SignalKit::MarketStateSnapshot> assembleSnapshots(const std::string& symbol, SignalKit::Timeframe timeframe,
                                                             std::vector<SignalKit::Candle> candles,
                                                             const SignalKit::StrategyConfig& config,
                                                             const MarketCalendar& calendar,
                                                             const SnapshotProfile& profile);

} // namespace LiveSimStudioKit
