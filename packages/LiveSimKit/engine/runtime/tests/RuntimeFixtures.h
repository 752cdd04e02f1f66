// Test doubles of the engine's outside contracts (bars, snapshots, a signal
// engine) and helpers that drain streams, shared by the runtime tests.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimKit/engine/runtime/HistoricalDataProvider.h"
#include "LiveSimKit/engine/runtime/HistoricalMarketDataSource.h"
#include "LiveSimKit/engine/runtime/SimStream.h"
#include "platform/Concurrency/WaitFor.h"
#include "signals/engines/SignalEngine.h"
#include "signals/time/MarketTimeZone.h"

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace LiveSimKit::TestSupport {

// A New York wall-clock time on a day of 2025.
inline Clock::Instant newYork(int month, int day, int hour, int minute, int second = 0) {
    using namespace std::chrono;
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    const auto local = local_days(year(2025) / month / day) + hours(hour) + minutes(minute) + seconds(second);
    return zone.toInstant(SignalKit::LocalTime(duration_cast<Clock::Duration>(local.time_since_epoch())));
}

// One-minute bars from `first`, `count` of them; the close walks by `step`
// (or by the steps given, repeated).
inline std::vector<SignalKit::Candle> minuteBars(Clock::Instant first, int count, double open = 100,
                                                 std::vector<double> steps = {0.1}) {
    std::vector<SignalKit::Candle> bars;
    double price = open;
    for (int i = 0; i < count; ++i) {
        const double next = price + steps[static_cast<std::size_t>(i) % steps.size()];
        bars.push_back(SignalKit::Candle{first + std::chrono::minutes(i), price, std::max(price, next) + 0.05,
                                         std::min(price, next) - 0.05, next, 1000});
        price = next;
    }
    return bars;
}

// One snapshot per bar; each snapshot's series is a view of one shared
// storage up to its bar. The session state follows New York time.
class TestSnapshotBuilder final : public SnapshotBuilder {
public:
    std::vector<SignalKit::MarketStateSnapshot> buildSnapshot(const std::string& symbol, SignalKit::Timeframe timeframe,
                                                              std::vector<SignalKit::Candle> candles,
                                                              const SignalKit::StrategyConfig&) const override {
        static const auto zone = SignalKit::MarketTimeZone::newYork();
        const SignalKit::CandleSeries series(std::move(candles));
        std::vector<SignalKit::MarketStateSnapshot> snapshots;
        snapshots.reserve(series.size());
        for (std::size_t i = 0; i < series.size(); ++i) {
            SignalKit::MarketStateSnapshot snapshot;
            snapshot.symbol = symbol;
            snapshot.timeframe = timeframe;
            snapshot.timestamp = series[i].timestamp;
            snapshot.candleSeries = series.prefix(i + 1);
            snapshot.vwap = series[i].close;
            snapshot.atr14 = 1;
            const auto local = zone.toLocal(snapshot.timestamp);
            const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(
                                     local - std::chrono::floor<std::chrono::days>(local))
                                     .count();
            using SignalKit::SessionState;
            snapshot.sessionState = minutes < 570    ? SessionState::premarket
                                    : minutes < 600  ? SessionState::open
                                    : minutes < 960  ? SessionState::regular
                                                     : SessionState::afterhours;
            snapshots.push_back(std::move(snapshot));
        }
        return snapshots;
    }
};

// Bars by symbol. A symbol in `failing` fails; with a gate, every fetch waits
// for one value pushed into it.
class FakeProvider final : public HistoricalDataProvider {
public:
    std::map<std::string, std::vector<SignalKit::Candle>> bars;
    std::set<std::string> failing;
    SimStream<bool> gate;
    std::vector<std::string> asked;

    QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, HistoricalDataError>> fetchCandles(
        std::string symbol, SignalKit::Timeframe, Clock::Instant, Clock::Instant, bool, bool,
        std::int64_t) override {
        asked.push_back(symbol);
        if (gate) {
            auto wait = gate;
            const auto opened = co_await wait->next();
            static_cast<void>(opened);
        }
        if (failing.count(symbol) > 0) {
            co_return tl::unexpected(HistoricalDataError::noData(symbol));
        }
        auto found = bars.find(symbol);
        if (found == bars.end()) {
            co_return std::vector<SignalKit::Candle>{};
        }
        auto copy = found->second;
        co_return copy;
    }
};

// Confirms a long trade on every bar whose minute of the hour is a multiple
// of the configuration's holdCandlesRequired, with a stop one point below
// the close and a target risk.target1RR points above it; so a change of
// configuration changes the trades.
class EveryNthMinuteEngine final : public SignalKit::SignalEngine {
public:
    EveryNthMinuteEngine() : SignalEngine(std::make_shared<SignalKit::SequentialUuidSource>(1000)) {}

    SignalKit::StrategyType strategyType() const override { return SignalKit::StrategyType::breakoutAcceptance; }

    std::optional<SignalKit::TradeSignal> evaluate(const SignalKit::MarketStateSnapshot& snapshot,
                                                   const SignalKit::StrategyConfig& config) const override {
        const auto last = snapshot.candleSeries.latest();
        if (!last) {
            return std::nullopt;
        }
        const auto minute = std::chrono::duration_cast<std::chrono::minutes>(snapshot.timestamp.time_since_epoch())
                                .count() %
                            60;
        const auto every = std::max<std::int64_t>(config.breakoutAcceptance.holdCandlesRequired, 1);
        if (minute % every != 0) {
            return std::nullopt;
        }
        SignalKit::TradeSignal signal;
        signal.id = newId();
        signal.side = SignalKit::TradeSide::long_;
        signal.timestamp = snapshot.timestamp;
        signal.symbol = snapshot.symbol;
        signal.triggerLevel = SignalKit::KeyLevel{SignalKit::KeyLevelType::pdh, last->close - 1};
        signal.stopModel = SignalKit::StopModel::levelInvalidation();
        signal.targets.push_back(SignalKit::Target{"T1", last->close + config.risk.target1RR, 1});
        signal.state = SignalKit::SignalState::confirmed;
        return signal;
    }
};

// Everything a stream delivers until it finishes (or the time-out passes).
template <typename T>
std::vector<T> drain(SimStream<T> stream, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto collect = [](SimStream<T> s) -> QCoro::Task<std::vector<T>> {
        std::vector<T> values;
        for (;;) {
            auto value = co_await s->next();
            if (!value) {
                break;
            }
            values.push_back(std::move(*value));
        }
        co_return values;
    };
    auto task = collect(std::move(stream));
    auto values = Concurrency::waitFor(std::move(task), timeout);
    return values ? std::move(*values) : std::vector<T>{};
}

// Reads a stream in the background into a vector the test can watch.
template <typename T>
struct Collector {
    std::shared_ptr<std::vector<T>> values = std::make_shared<std::vector<T>>();
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);

    static QCoro::Task<> read(SimStream<T> stream, std::shared_ptr<std::vector<T>> values,
                              std::shared_ptr<bool> finished) {
        for (;;) {
            auto value = co_await stream->next();
            if (!value) {
                break;
            }
            values->push_back(std::move(*value));
        }
        *finished = true;
    }

    explicit Collector(SimStream<T> stream) : task(read(std::move(stream), values, finished)) {}

    QCoro::Task<> task;
};

} // namespace LiveSimKit::TestSupport
