// Intraday bars for a replay: a symbol's bars of one size from start to end,
// in the session hours the two flags select, preceded by about warmupBars
// earlier bars for indicator warm-up. Failures use HistoricalDataError.
#pragma once

#include "LiveSimKit/engine/HistoricalDataError.h"
#include "platform/Clock/Instant.h"
#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace LiveSimKit {

class HistoricalDataProvider {
public:
    virtual ~HistoricalDataProvider() = default;
    virtual QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, HistoricalDataError>> fetchCandles(
        std::string symbol, SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end,
        bool includePremarket, bool includeAfterHours, std::int64_t warmupBars) = 0;
};

} // namespace LiveSimKit
