/*
 * Slides a window of calendar years over the candles and runs one shared engine on a copy of each
 * window's candles, keeping only the metrics of each run. The year of each candle is looked up
 * once, in the context's calendar, and years[i] then decides whether candles[i] belongs to a
 * window.
 */
#include "MeanReversionCore/backtest/WalkForwardAnalyzer.h"

#include "MeanReversionCore/backtest/BacktestEngine.h"

namespace MeanReversionCore {

tl::expected<std::vector<WalkForwardAnalyzer::WalkForwardResult>, WalkForwardAnalyzer::Error>
WalkForwardAnalyzer::analyze(std::span<const Candle> candles, const std::string& symbol, std::int64_t windowYears,
                             std::int64_t stepYears, const MeanReversionIndex::Configuration& mriConfig,
                             const BacktestConfiguration& backtestConfig) const {
    if (stepYears < 1) {
        return tl::unexpected(Error{"The walk-forward step must be at least one year."});
    }
    std::vector<WalkForwardResult> output;
    if (candles.empty() || windowYears < 1) {
        return output;
    }
    const auto& calendar = m_context.calendar;
    std::vector<std::int64_t> years;
    years.reserve(candles.size());
    for (const auto& candle : candles) {
        years.push_back(calendar.year(candle.date()));
    }
    // The first and last candle bound the years, so the candles must come in ascending time order.
    const std::int64_t firstYear = years.front();
    const std::int64_t lastYear = years.back();
    const BacktestEngine engine(mriConfig, backtestConfig, m_context);

    std::vector<Candle> window;
    // Written as differences so that no sum of years can overflow.
    for (std::int64_t start = firstYear; windowYears <= lastYear - start;) {
        // Both ends are inclusive, hence the minus one; the loop condition keeps this sum below
        // lastYear.
        const std::int64_t end = start + windowYears - 1;
        window.clear();
        for (std::size_t i = 0; i < candles.size(); ++i) {
            if (years[i] >= start && years[i] <= end) {
                window.push_back(candles[i]);
            }
        }
        if (!window.empty()) {
            auto results = engine.run(window, symbol);
            WalkForwardResult entry;
            entry.period = std::to_string(start) + "-" + std::to_string(end);
            entry.startYear = start;
            entry.endYear = end;
            entry.isInSample = isInSample(start, end);
            entry.metrics = results.metrics;
            output.push_back(std::move(entry));
        }
        // Tested before the addition, so a huge step ends the loop: from 2021 with data to 2024, a
        // step of 5 exceeds 3 and stops.
        if (stepYears > lastYear - start) {
            break;
        }
        start += stepYears;
    }
    return output;
}

} // namespace MeanReversionCore
