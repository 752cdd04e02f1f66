// Tests how stable the strategy is over time: the history is cut into windows
// of whole calendar years that start `stepYears` apart and overlap, each
// window is back-tested afresh with the same settings (equity restarts, the
// index warms up again inside it), and each window's metrics come back with a
// label marking it in-sample (wholly within 2000–2018) or out-of-sample.
// Nothing is fitted: the label does not change what runs.
//
// Windows are taken while start + windowYears ≤ the last candle's year, so the
// last calendar year of the data never enters a window: 2015–2024 with three-
// year windows stepping one gives 2015-2017 … 2021-2023. A window whose years
// hold no candles gives no entry.
//
// Stateless and pure: analyses are independent and may run on any thread.
#pragma once

#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/backtest/PerformanceMetrics.h"
#include "MeanReversionCore/calendar/TimeContext.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/market/Candle.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace MeanReversionCore {

class WalkForwardAnalyzer {
public:
    struct WalkForwardResult {
        // "2016-2018".
        std::string period;
        std::int64_t startYear = 0;
        std::int64_t endYear = 0;
        bool isInSample = false;
        PerformanceMetrics metrics;
    };

    struct Error {
        std::string message;
    };

    explicit WalkForwardAnalyzer(TimeContext context = {}) : m_context(context) {}

    static bool isInSample(std::int64_t startYear, std::int64_t endYear) {
        return startYear >= 2000 && endYear <= 2018;
    }

    // Fails only for a step of zero or fewer years, which could never move the
    // windows on. A window of zero or fewer years gives no windows.
    tl::expected<std::vector<WalkForwardResult>, Error>
    analyze(std::span<const Candle> candles, const std::string& symbol, std::int64_t windowYears,
            std::int64_t stepYears, const MeanReversionIndex::Configuration& mriConfig,
            const BacktestConfiguration& backtestConfig) const;

private:
    TimeContext m_context;
};

} // namespace MeanReversionCore
