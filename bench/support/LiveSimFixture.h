// Historical replays over synthetic one-minute sessions for the simulation
// benchmarks: a bar provider over the synthetic bars and a snapshot builder
// that hands out the synthetic snapshots with a trailing window of up to
// 2,000 candles, either as views of the one shared storage (as the
// application's builders make them) or as copies (the reference).
#pragma once

#include "SyntheticMarket.h"

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimKit/engine/runtime/HistoricalDataProvider.h"
#include "LiveSimKit/engine/runtime/HistoricalMarketDataSource.h"
#include "platform/Concurrency/WaitFor.h"

#include <memory>
#include <string>

namespace BenchSupport {

inline constexpr int barsPerDay = 390;
inline constexpr int sessionStartUtcMinute = 14 * 60 + 30;
inline constexpr std::size_t candleWindow = 2000;

using SnapshotList = std::vector<SignalKit::MarketStateSnapshot>;

struct LiveSimMarket {
    std::shared_ptr<const SyntheticMarket> market;
    Clock::Instant first{};
    Clock::Instant last{};
    // The market's snapshots without their series, which every run's
    // snapshots copy. Copying a snapshot that still held the market's series
    // would take and drop a reference to the market's one candle storage each
    // time: a count that the optimizer's workers, building their runs at the
    // same time, would fight over. The application's builders make their
    // snapshots from the bars of their own run.
    std::shared_ptr<const SnapshotList> indicators;
};

inline LiveSimMarket makeLiveSimMarket(int days, std::uint64_t seed = 7) {
    auto market = std::make_shared<SyntheticMarket>(makeSyntheticMarket(days, barsPerDay, sessionStartUtcMinute, seed));
    const auto candles = market->candles.candles();
    auto indicators = std::make_shared<SnapshotList>();
    indicators->reserve(market->snapshots.size());
    for (const auto& snapshot : market->snapshots) {
        indicators->push_back(snapshot.replacing(SignalKit::CandleSeries()));
    }
    return LiveSimMarket{market, candles.front().timestamp, candles.back().timestamp, std::move(indicators)};
}

class SyntheticBarProvider final : public LiveSimKit::HistoricalDataProvider {
public:
    explicit SyntheticBarProvider(std::shared_ptr<const SyntheticMarket> market) : market_(std::move(market)) {}

    QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, LiveSimKit::HistoricalDataError>> fetchCandles(
        std::string, SignalKit::Timeframe, Clock::Instant, Clock::Instant, bool, bool, std::int64_t) override {
        const auto candles = market_->candles.candles();
        std::vector<SignalKit::Candle> bars(candles.begin(), candles.end());
        co_return bars;
    }

private:
    std::shared_ptr<const SyntheticMarket> market_;
};

class SyntheticSnapshotBuilder final : public LiveSimKit::SnapshotBuilder {
public:
    SyntheticSnapshotBuilder(std::shared_ptr<const SnapshotList> indicators, bool copyWindows)
        : indicators_(std::move(indicators)), copyWindows_(copyWindows) {}

    std::vector<SignalKit::MarketStateSnapshot> buildSnapshot(const std::string&, SignalKit::Timeframe,
                                                              std::vector<SignalKit::Candle> candles,
                                                              const SignalKit::StrategyConfig&) const override {
        // The bars handed in become the storage every window looks at.
        const SignalKit::CandleSeries series(std::move(candles));
        std::vector<SignalKit::MarketStateSnapshot> snapshots;
        snapshots.reserve(indicators_->size());
        for (std::size_t i = 0; i < indicators_->size() && i < series.size(); ++i) {
            const std::size_t begin = i + 1 > candleWindow ? i + 1 - candleWindow : 0;
            auto window = series.slice(begin, i + 1);
            if (copyWindows_) {
                const auto view = window.candles();
                window = SignalKit::CandleSeries(std::vector<SignalKit::Candle>(view.begin(), view.end()));
            }
            snapshots.push_back((*indicators_)[i].replacing(std::move(window)));
        }
        return snapshots;
    }

private:
    std::shared_ptr<const SnapshotList> indicators_;
    bool copyWindows_;
};

inline std::shared_ptr<LiveSimKit::HistoricalMarketDataSource> makeSyntheticSource(const LiveSimMarket& market,
                                                                                   bool copyWindows = false) {
    return std::make_shared<LiveSimKit::HistoricalMarketDataSource>(
        std::make_shared<SyntheticBarProvider>(market.market),
        std::make_shared<SyntheticSnapshotBuilder>(market.indicators, copyWindows),
        std::make_shared<LiveSimKit::InstantReplayClock>(), SignalKit::StrategyConfig{});
}

// The replay of the whole market, fetched and built once through the
// synthetic provider and builder for the sources of many runs. Each call
// makes its own bars, so the sources of one caller (one optimizer worker)
// share a candle storage that no other thread's copies count.
inline std::shared_ptr<const LiveSimKit::HistoricalMarketDataSource::Replay> prepareSyntheticReplay(
    const LiveSimMarket& market, const std::string& symbol = "SPY") {
    SyntheticBarProvider provider(market.market);
    const SyntheticSnapshotBuilder builder(market.indicators, false);
    const auto request = LiveSimKit::MarketReplayRequest::historical({symbol}, SignalKit::Timeframe::m1, market.first,
                                                                     market.last, false, false, 0);
    auto preparing = LiveSimKit::HistoricalMarketDataSource::prepare(provider, builder, request,
                                                                     SignalKit::StrategyConfig{});
    auto prepared = Concurrency::waitFor(std::move(preparing), std::chrono::minutes(1));
    auto replay = std::make_shared<LiveSimKit::HistoricalMarketDataSource::Replay>();
    if (prepared && *prepared) {
        *replay = std::move(**prepared);
    }
    return replay;
}

// Reads a stream to its end; returns how many values it gave.
template <typename T>
std::size_t drainCount(LiveSimKit::SimStream<T> stream) {
    auto count = [](LiveSimKit::SimStream<T> s) -> QCoro::Task<std::size_t> {
        std::size_t n = 0;
        for (;;) {
            auto value = co_await s->next();
            if (!value) {
                break;
            }
            ++n;
        }
        co_return n;
    };
    auto task = count(std::move(stream));
    return Concurrency::waitFor(std::move(task), std::chrono::minutes(30)).value_or(0);
}

} // namespace BenchSupport
