// Run history of the live simulation studio.
//
// 1. The export of a 20-day one-minute historical run (7,800 snapshots and
//    the signals, orders, fills, positions and metrics of 500 trades): the
//    package built from the events and encoded as JSON, beside encoding the
//    same events as JSON without building a package. Peak heap of each is
//    reported as peak_MB (support/PeakMemory.h).
// 2. The restore of an imported run's chart: entry and exit marks of 1,000
//    positions on 2,000 candles, placed through a time index of the candles,
//    beside scanning every candle for each mark.
#include "LiveSimStudioKit/ChartAnnotations.h"
#include "LiveSimStudioKit/HistoricalRunExportBuilder.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"
#include "platform/Coding/Encoder.h"
#include "support/ComparisonReporter.h"
#include "support/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono_literals;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;

const Clock::Instant firstBar = Clock::Instant{} + std::chrono::hours(24 * 20454) + 14h + 30min;

SignalKit::Uuid uuid(std::uint64_t n) {
    return SignalKit::SequentialUuidSource(n).next();
}

struct Run {
    LiveSimStudioKit::HistoricalRunContext context;
    LiveSimKit::LiveSimSession session;
    std::vector<SimEvent> events;
};

// 20 sessions of 390 one-minute bars; a trade opens every 15 bars and closes
// 10 bars later.
const Run& twentyDayRun() {
    static const Run run = [] {
        Run made;
        const auto preset = uuid(1);
        made.context.sessionID = uuid(2);
        made.context.symbol = "SPY";
        made.context.selectedPresetIDs = {preset};
        made.context.selectedPresetNames = {"V12 RECLAIM"};
        made.context.presets = {{preset, "V12 RECLAIM", SignalKit::StrategyConfig::defaultMVP(), "hash"}};
        made.session.id = made.context.sessionID;
        made.session.startedAt = firstBar;
        made.session.endedAt = firstBar + 24h * 20;

        std::vector<SignalKit::Candle> bars;
        for (int day = 0; day < 20; ++day) {
            for (int minute = 0; minute < 390; ++minute) {
                const double price = 500 + 5 * std::sin((day * 390 + minute) / 50.0);
                bars.push_back({firstBar + 24h * day + std::chrono::minutes(minute), price, price + 0.2, price - 0.2,
                                price + 0.05, 1000});
            }
        }
        const SignalKit::CandleSeries all(bars);
        std::int64_t seq = 0;
        std::uint64_t nextID = 100;
        auto add = [&](SimEventKind kind, Clock::Instant time) -> SimEvent& {
            SimEvent event;
            event.id = uuid(nextID++);
            event.sessionID = made.session.id;
            event.kind = kind;
            event.timestamp = time;
            event.seq = ++seq;
            event.symbol = "SPY";
            made.events.push_back(std::move(event));
            return made.events.back();
        };
        std::vector<LiveSimKit::VirtualPosition> open;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const auto time = bars[i].timestamp + 1min;
            SignalKit::MarketStateSnapshot snapshot;
            snapshot.symbol = "SPY";
            snapshot.timestamp = time;
            // A view of the shared bars, as the replay hands them out.
            snapshot.candleSeries = all.slice(i + 1 > 200 ? i + 1 - 200 : 0, i + 1);
            snapshot.vwap = bars[i].close;
            snapshot.atr14 = 0.8;
            add(SimEventKind::snapshot, time).snapshot = std::move(snapshot);
            if (i % 390 < 370 && i % 15 == 0) {
                SignalKit::TradeSignal signal;
                signal.id = uuid(nextID++);
                signal.timestamp = time;
                signal.symbol = "SPY";
                signal.reasons = {"Break and hold"};
                add(SimEventKind::signal, time).signal = signal;
                LiveSimKit::VirtualOrder order;
                order.id = uuid(nextID++);
                order.presetID = preset;
                order.symbol = "SPY C";
                order.underlyingSymbol = "SPY";
                order.createdAt = time;
                order.signalID = signal.id;
                add(SimEventKind::orderPlaced, time).order = order;
                LiveSimKit::VirtualFill fill;
                fill.id = uuid(nextID++);
                fill.orderID = order.id;
                fill.presetID = preset;
                fill.symbol = order.symbol;
                fill.underlyingSymbol = "SPY";
                fill.timestamp = time;
                auto& filled = add(SimEventKind::fill, time);
                filled.order = order;
                filled.fill = fill;
                LiveSimKit::VirtualPosition position;
                position.id = uuid(nextID++);
                position.sessionID = made.session.id;
                position.presetID = preset;
                position.symbol = order.symbol;
                position.underlyingSymbol = "SPY";
                position.openedAt = time;
                position.entryPrice = 1.2;
                position.contracts = 2;
                position.optionType = LiveSimKit::OptionType::call;
                position.signalID = signal.id;
                position.targets = {bars[i].close + 1};
                add(SimEventKind::positionOpened, time).position = position;
                open.push_back(position);
            }
            if (!open.empty() && open.front().openedAt + 10min <= time) {
                auto position = open.front();
                open.erase(open.begin());
                position.closedAt = time;
                position.lastPrice = 1.4;
                position.realizedPnL = 40;
                add(SimEventKind::positionClosed, time).position = position;
                LiveSimKit::SimMetrics metrics;
                metrics.equity = 10000;
                auto& update = add(SimEventKind::metricsUpdated, time);
                update.metrics = metrics;
                update.message = SimEvent::presetMessage(preset);
            }
        }
        return made;
    }();
    return run;
}

void reportPeak(benchmark::State& state, std::int64_t base) {
    state.counters["peak_MB"] = static_cast<double>(BenchSupport::peakHeapBytes() - base) / (1024.0 * 1024.0);
}

void BM_ExportPackageOfATwentyDayRun(benchmark::State& state) {
    const auto& run = twentyDayRun();
    const auto base = BenchSupport::restartHeapPeak();
    std::size_t trades = 0;
    for (auto _ : state) {
        const auto package = LiveSimStudioKit::buildExportPackage(run.context, run.session, run.events, firstBar);
        auto text = LiveSimStudioKit::encodeExportPackage(package);
        trades = package.trades.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["trades"] = static_cast<double>(trades);
    reportPeak(state, base);
}

void BM_EncodeTheSameEventsWithoutAPackage(benchmark::State& state) {
    const auto& run = twentyDayRun();
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    const auto base = BenchSupport::restartHeapPeak();
    for (auto _ : state) {
        auto text = Coding::encode(run.events, options);
        benchmark::DoNotOptimize(text);
    }
    state.counters["events"] = static_cast<double>(run.events.size());
    reportPeak(state, base);
}

struct Chart {
    std::vector<SignalKit::Candle> candles;
    std::vector<LiveSimKit::VirtualPosition> positions;
};

// 2,000 one-minute candles and 1,000 closed positions across them, with no
// underlying prices, so every mark is placed at a candle.
const Chart& importedChart() {
    static const Chart chart = [] {
        Chart made;
        for (int i = 0; i < 2000; ++i) {
            const double price = 400 + std::sin(i / 30.0);
            made.candles.push_back({firstBar + std::chrono::minutes(i), price, price + 0.1, price - 0.1, price, 500});
        }
        for (int i = 0; i < 1000; ++i) {
            LiveSimKit::VirtualPosition position;
            position.id = uuid(10000 + i);
            position.symbol = "SPY";
            position.openedAt = firstBar + std::chrono::minutes(2 * i) + 20s;
            position.closedAt = position.openedAt + 7min;
            position.entryPrice = 1;
            position.contracts = 1;
            position.lastPrice = 1.1;
            made.positions.push_back(position);
        }
        return made;
    }();
    return chart;
}

void BM_ImportedMarksWithATimeIndex(benchmark::State& state) {
    const auto& chart = importedChart();
    for (auto _ : state) {
        LiveSimStudioKit::ChartAnnotationList marks;
        const LiveSimStudioKit::CandleTimeIndex index(chart.candles);
        for (const auto& position : chart.positions) {
            marks.addEntry(position, index, position.id);
            marks.addExit(position, index, position.id);
        }
        benchmark::DoNotOptimize(marks.items().data());
    }
}

void BM_ImportedMarksScanningEveryCandle(benchmark::State& state) {
    const auto& chart = importedChart();
    for (auto _ : state) {
        LiveSimStudioKit::ChartAnnotationList marks;
        for (const auto& position : chart.positions) {
            marks.addEntry(position, chart.candles, position.id);
            marks.addExit(position, chart.candles, position.id);
        }
        benchmark::DoNotOptimize(marks.items().data());
    }
}

} // namespace

BENCHMARK(BM_ExportPackageOfATwentyDayRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTheSameEventsWithoutAPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportedMarksWithATimeIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportedMarksScanningEveryCandle)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("fast", "reference");
    reporter.printSpeedup("export package beside encoding the events", "BM_ExportPackageOfATwentyDayRun",
                          "BM_EncodeTheSameEventsWithoutAPackage");
    reporter.printSpeedup("imported marks: time index beside scan", "BM_ImportedMarksWithATimeIndex",
                          "BM_ImportedMarksScanningEveryCandle");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
