// The signal engines and the bar back-test with shared candle series against
// a straightforward reference that copies each replayed bar's snapshot.
//
// The reference engines run the very same rules, but every bar the V10 engine
// replays is judged on a fresh copy of the snapshot holding its own copy of
// the day's candles up to that bar, and the mean-reversion engine judges the
// previous bar on a copied snapshot; the fast engines judge views of the one
// shared storage. Both must give identical signals on the same data: before
// timing, every bar of the evaluated days is run through both and the signals
// are compared, and the back-tests' trades are compared; a mismatch or a run
// without signals fails the program.
//
// Figures: one V10 evaluate on the last bar inside the entry window of a
// 390-bar (regular session) and of a 960-bar (04:00 to 20:00 New York) day
// (its "bars" counter: the day's bars up to it), whose signals are compared on
// every bar of 21 and 4 such days, and a back-test of one month (21 days)
// and one year (252 days) of one-minute bars with the V10 and mean-reversion
// engines under the v10Quality preset. The series' snapshots are shared views
// in both back-tests (copying a year of them would hold about a gigabyte);
// the memory they would take as copies is printed beside the comparison.
#include "support/ComparisonReporter.h"
#include "support/SyntheticMarket.h"

#include "backtest/BacktestRunner.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace SignalKit;
using BenchSupport::SyntheticMarket;

class CopyingV10Engine final : public SignalEngine {
public:
    explicit CopyingV10Engine(std::shared_ptr<UuidSource> ids = nullptr) : SignalEngine(ids), inner_(ids) {}

    StrategyType strategyType() const override { return StrategyType::breakoutAcceptance; }

    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const StrategyConfig& config) const override {
        const auto last = snapshot.candleSeries.latest();
        if (!last) {
            return std::nullopt;
        }
        const auto day = V10BreakoutAcceptanceEngine::candlesOfDay(snapshot.candleSeries, last->timestamp);
        const std::vector<Candle> dayCandles(day.candles.begin(), day.candles.end());
        MarketStateSnapshot bar;
        return inner_.evaluateDay(snapshot, dayCandles, config, [&](std::span<const Candle> candles, std::size_t j) {
            bar = snapshot.replacing(CandleSeries(std::vector<Candle>(candles.begin(), candles.begin() + j + 1)),
                                     candles[j].timestamp);
            return SnapshotView::of(bar);
        });
    }

private:
    V10BreakoutAcceptanceEngine inner_;
};

class CopyingMeanReversionEngine final : public SignalEngine {
public:
    explicit CopyingMeanReversionEngine(std::shared_ptr<UuidSource> ids = nullptr) : SignalEngine(ids), inner_(ids) {}

    StrategyType strategyType() const override { return StrategyType::meanReversion; }

    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const StrategyConfig& config) const override {
        const auto candles = snapshot.candleSeries.candles();
        if (candles.size() < 2) {
            return std::nullopt;
        }
        const auto previousBar = snapshot.replacing(
            CandleSeries(std::vector<Candle>(candles.begin(), candles.end() - 1)), candles[candles.size() - 2].timestamp);
        const auto previous = inner_.evaluateBar(SnapshotView::of(previousBar), config);
        if (previous) {
            const Candle& last = candles.back();
            const Candle& prior = candles[candles.size() - 2];
            const char* reason = nullptr;
            if (previous->side == TradeSide::long_ && last.close < prior.low) {
                reason = "Extension low broken - trend continuation";
            } else if (previous->side == TradeSide::short_ && last.close > prior.high) {
                reason = "Extension high broken - trend continuation";
            }
            if (reason != nullptr) {
                auto reasons = previous->reasons;
                reasons.emplace_back(reason);
                return previous->withState(SignalState::invalidated, snapshot.timestamp, std::move(reasons));
            }
        }
        return inner_.evaluateBar(SnapshotView::of(snapshot), config);
    }

private:
    MeanReversionSignalEngine inner_;
};

const StrategyConfig& benchmarkConfig() {
    return StrategyConfig::v10Quality();
}

// A month of regular sessions and a few extended ones; the last bar of the
// last day is the one evaluated, and the month is also the month back-test.
const SyntheticMarket& oneMonth() {
    static const auto market = BenchSupport::makeSyntheticMarket(21, 390, 13 * 60 + 30, 7);
    return market;
}
const SyntheticMarket& extendedDays() {
    static const auto market = BenchSupport::makeSyntheticMarket(4, 960, 8 * 60, 7);
    return market;
}
const SyntheticMarket& oneYear() {
    static const auto market = BenchSupport::makeSyntheticMarket(252, 390, 13 * 60 + 30, 7);
    return market;
}

const SyntheticMarket& marketOfBars(std::int64_t bars) {
    return bars == 960 ? extendedDays() : oneMonth();
}
const SyntheticMarket& marketOfDays(std::int64_t days) {
    return days == 252 ? oneYear() : oneMonth();
}

TradeSignal withoutId(TradeSignal signal) {
    signal.id = {};
    return signal;
}

// The back-test's input, built once before anything is timed: a run reads its
// series and does not copy it, so copying a year of snapshots into a fresh
// series would time the fixture, not the back-test.
const BacktestKit::BacktestSeries& seriesOf(const SyntheticMarket& market) {
    static std::map<const SyntheticMarket*, BacktestKit::BacktestSeries> series;
    auto found = series.find(&market);
    if (found == series.end()) {
        found = series.emplace(&market, BacktestKit::BacktestSeries{"SPY", Timeframe::m1, market.candles,
                                                                     market.snapshots})
                    .first;
    }
    return found->second;
}

BacktestKit::BacktestRun backtest(const SyntheticMarket& market, bool copying) {
    BacktestKit::BacktestRunner::Engines engines;
    if (copying) {
        engines = {std::make_shared<CopyingV10Engine>(), std::make_shared<CopyingMeanReversionEngine>()};
    } else {
        engines = {std::make_shared<V10BreakoutAcceptanceEngine>(), std::make_shared<MeanReversionSignalEngine>()};
    }
    return BacktestKit::BacktestRunner(engines).run(seriesOf(market), benchmarkConfig());
}

std::vector<BacktestKit::BacktestTrade> tradesWithoutIds(std::vector<BacktestKit::BacktestTrade> trades) {
    for (auto& trade : trades) {
        trade.id = {};
    }
    return trades;
}

// Every bar of the evaluated market through both V10 engines.
bool verifyEvaluate(std::int64_t bars, std::int64_t& signals) {
    const auto& market = marketOfBars(bars);
    const V10BreakoutAcceptanceEngine fast;
    const CopyingV10Engine reference;
    signals = 0;
    for (std::size_t i = 0; i < market.snapshots.size(); ++i) {
        const auto a = fast.evaluate(market.snapshots[i], benchmarkConfig());
        const auto b = reference.evaluate(market.snapshots[i], benchmarkConfig());
        if (a.has_value() != b.has_value() || (a && withoutId(*a) != withoutId(*b))) {
            std::fprintf(stderr, "V10 views and copies disagree at bar %zu of the %lld-bar days\n", i,
                         static_cast<long long>(bars));
            return false;
        }
        signals += a ? 1 : 0;
    }
    return signals > 0;
}

bool verifyBacktest(std::int64_t days, std::int64_t& trades) {
    const auto fast = backtest(marketOfDays(days), false);
    const auto reference = backtest(marketOfDays(days), true);
    trades = static_cast<std::int64_t>(fast.trades.size());
    if (tradesWithoutIds(fast.trades) != tradesWithoutIds(reference.trades) || fast.endingEquity != reference.endingEquity) {
        std::fprintf(stderr, "back-tests over %lld days disagree between views and copies\n", static_cast<long long>(days));
        return false;
    }
    return trades > 0;
}

// The last bar of the last day that lies in the entry window: the latest bar
// that can signal, so the whole day up to it is replayed. (A bar after the
// window cannot signal, and the fast engine answers it without a replay.)
const MarketStateSnapshot& lastBarInWindow(std::int64_t bars) {
    const auto& settings = benchmarkConfig().breakoutAcceptance;
    const std::int64_t windowEnd = std::int64_t{settings.maxEntryHourUTC} * 60 + settings.maxEntryMinuteUTC;
    const auto& snapshots = marketOfBars(bars).snapshots;
    std::size_t i = snapshots.size() - 1;
    while (i > 0 && V10BreakoutAcceptanceEngine::minuteOfDayUTC(snapshots[i].timestamp) > windowEnd) {
        --i;
    }
    return snapshots[i];
}

void V10Evaluate(benchmark::State& state, bool copying) {
    const auto bars = state.range(0);
    const auto& snapshot = lastBarInWindow(bars);
    const V10BreakoutAcceptanceEngine fast;
    const CopyingV10Engine reference;
    const SignalEngine& engine = copying ? static_cast<const SignalEngine&>(reference) : fast;
    const auto dayLength = static_cast<std::size_t>(bars);
    if (snapshot.candleSeries.size() >= dayLength || snapshot.candleSeries.size() < dayLength / 2) {
        state.SkipWithError("the evaluated snapshot does not hold most of the day's bars");
        return;
    }
    for (auto _ : state) {
        auto signal = engine.evaluate(snapshot, benchmarkConfig());
        benchmark::DoNotOptimize(signal);
    }
    state.counters["bars"] = static_cast<double>(snapshot.candleSeries.size());
}

void Backtest(benchmark::State& state, bool copying) {
    const auto days = state.range(0);
    const auto& market = marketOfDays(days);
    std::int64_t trades = 0;
    for (auto _ : state) {
        auto run = backtest(market, copying);
        trades = static_cast<std::int64_t>(run.trades.size());
        benchmark::DoNotOptimize(run);
    }
    if (trades == 0) {
        state.SkipWithError("the back-test made no trades");
    }
    state.counters["trades"] = static_cast<double>(trades);
    state.counters["bars/s"] = benchmark::Counter(static_cast<double>(market.snapshots.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void V10EvaluateViews(benchmark::State& state) { V10Evaluate(state, false); }
void V10EvaluateCopies(benchmark::State& state) { V10Evaluate(state, true); }
void BacktestViews(benchmark::State& state) { Backtest(state, false); }
void BacktestCopies(benchmark::State& state) { Backtest(state, true); }

BENCHMARK(V10EvaluateViews)->Arg(390)->Arg(960)->Unit(benchmark::kMicrosecond);
BENCHMARK(V10EvaluateCopies)->Arg(390)->Arg(960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BacktestViews)->Arg(21)->Arg(252)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BacktestCopies)->Arg(21)->Arg(252)->Unit(benchmark::kMillisecond)->Iterations(1);

double copiedSeriesMegabytes(const SyntheticMarket& market) {
    double candles = 0;
    for (const auto& snapshot : market.snapshots) {
        candles += static_cast<double>(snapshot.candleSeries.size());
    }
    return candles * sizeof(Candle) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::int64_t signals390 = 0, signals960 = 0, tradesMonth = 0, tradesYear = 0;
    const bool identical = verifyEvaluate(390, signals390) && verifyEvaluate(960, signals960) &&
                           verifyBacktest(21, tradesMonth) && verifyBacktest(252, tradesYear);
    std::printf("identical signals, views against copies: %s (V10 signals over 21 390-bar days %lld, 4 960-bar days %lld; "
                "trades in a month %lld, in a year %lld)\n",
                identical ? "yes" : "NO", static_cast<long long>(signals390), static_cast<long long>(signals960),
                static_cast<long long>(tradesMonth), static_cast<long long>(tradesYear));
    if (!identical) {
        return 1;
    }

    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    BenchSupport::ComparisonReporter::printSpeedupHeader("views", "copies");
    reporter.printSpeedup("V10 evaluate, 390 bars", "V10EvaluateViews/390", "V10EvaluateCopies/390");
    reporter.printSpeedup("V10 evaluate, 960 bars", "V10EvaluateViews/960", "V10EvaluateCopies/960", 20);
    reporter.printSpeedup("back-test, 1 month of 1-minute bars", "BacktestViews/21/iterations:3",
                          "BacktestCopies/21/iterations:1");
    reporter.printSpeedup("back-test, 1 year of 1-minute bars", "BacktestViews/252/iterations:3",
                          "BacktestCopies/252/iterations:1", 10);
    std::printf("snapshot candle series, 1 year: %.1f MB shared, %.1f MB if every snapshot held a copy\n",
                static_cast<double>(oneYear().candles.size() * sizeof(Candle)) / 1e6, copiedSeriesMegabytes(oneYear()));
    return reporter.anyFailed() ? 1 : 0;
}
