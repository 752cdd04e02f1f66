// The chart benchmark's data: five sessions of one-minute bars from 9:30 New
// York time with a random walk, VWAP, EMA 20 and EMA 50, and 300 trade marks
// spread over the candles.
#include "ChartBenchmarkSupport.h"

#include "ChartKit/Axes/DateTicks.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

namespace ChartBench {

namespace {

StudioData studioData() {
    StudioData data;
    // The fixed seed gives the same walk on every run with the same standard library, so timings
    // compare like with like.
    std::mt19937 random(7);
    std::normal_distribution<double> step(0, 0.12);
    const QDateTime firstOpen(QDate(2025, 3, 10), QTime(9, 30), ChartKit::newYorkTimeZone());
    double price = 560;
    double volumeWeighted = 0;
    double ema20 = price;
    double ema50 = price;
    for (int index = 0; index < candleCount; ++index) {
        // Index 400, for example, becomes day 1, minute 10.
        const int day = index / 390;
        const int minute = index % 390;
        const double time = static_cast<double>(firstOpen.addDays(day).toSecsSinceEpoch()) + minute * 60.0;
        const double open = price;
        price += step(random);
        // Taking the larger of open and close and adding an absolute step keeps the high on or
        // above both; the low mirrors this.
        const double high = std::max(open, price) + std::abs(step(random));
        const double low = std::min(open, price) - std::abs(step(random));
        data.bars.push_back({time, open, high, low, price});
        data.times.push_back(time);
        // An equally weighted running mean of the closes; no volume enters. A second close 1 above
        // the first moves it by 1/2.
        volumeWeighted = index == 0 ? price : volumeWeighted + (price - volumeWeighted) / (index + 1);
        ema20 += (price - ema20) * 2 / 21;
        ema50 += (price - ema50) * 2 / 51;
        data.vwap.push_back(volumeWeighted);
        data.ema20.push_back(ema20);
        data.ema50.push_back(ema50);
    }
    for (int mark = 0; mark < markCount; ++mark) {
        // Multiplying before dividing spreads the marks evenly: mark 1 takes bar 6, mark 299 bar
        // 1993. Even marks become entries and odd ones exits, 150 of each.
        const auto& bar = data.bars[static_cast<std::size_t>(mark * candleCount / markCount)];
        (mark % 2 == 0 ? data.entryTimes : data.exitTimes).push_back(bar.key);
        (mark % 2 == 0 ? data.entryPrices : data.exitPrices).push_back(bar.close);
        data.markTimes.push_back(bar.key);
    }
    return data;
}

} // namespace

const StudioData& data() {
    // Built once and never changed, so references to it stay valid until the program ends.
    static const StudioData studio = studioData();
    return studio;
}

} // namespace ChartBench
