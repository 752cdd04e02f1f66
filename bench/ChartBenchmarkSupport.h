// What the chart benchmark's files share: the studio-sized chart's data
// (2,000 one-minute candles over five sessions, three indicator lines and 300
// trade marks), built once, and the chart's size. The chart's replot and the
// bare QPainter pass are measured in files of their own, so that neither
// compiles the other's drawing code.
#pragma once

#include "ChartKit/Series/OhlcBar.h"

#include <QSize>

#include <vector>

namespace ChartBench {

inline constexpr int candleCount = 2000;
inline constexpr int markCount = 300;
inline constexpr QSize chartSize(1200, 600);

struct StudioData {
    std::vector<ChartKit::OhlcBar> bars;
    std::vector<double> times;
    std::vector<double> vwap;
    std::vector<double> ema20;
    std::vector<double> ema50;
    std::vector<double> entryTimes, entryPrices, exitTimes, exitPrices, markTimes;
};

// Five sessions of one-minute bars from 9:30 New York time, with a random
// walk; made on the first call.
const StudioData& data();

} // namespace ChartBench
