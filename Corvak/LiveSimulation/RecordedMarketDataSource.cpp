#include "Corvak/LiveSimulation/RecordedMarketDataSource.h"

#include "LiveSimKit/engine/runtime/ReplayPacingControl.h"
#include "LiveSimStudioKit/RecordedBars.h"
#include "LiveSimStudioKit/RecordedSessionOpening.h"
#include "signals/time/MarketTimeZone.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Corvak {

// What the producer shares with the controls; the producer keeps it alive.
struct RecordedMarketDataSource::State {
    std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> store;
    std::shared_ptr<const LiveSimKit::SnapshotBuilder> builder;
    std::shared_ptr<const LiveSimKit::ReplayClock> clock;
    SignalKit::StrategyConfig config;
    SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork();
    std::map<std::string, std::vector<SignalKit::Candle>> openingBars;

    LiveSimKit::ReplayPacingControl pacing;
    std::weak_ptr<Concurrency::AsyncChannel<SignalKit::MarketStateSnapshot>> stream;
};

RecordedMarketDataSource::RecordedMarketDataSource(std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> underlyingStore,
                                                   std::shared_ptr<const LiveSimKit::SnapshotBuilder> snapshotBuilder,
                                                   std::shared_ptr<const LiveSimKit::ReplayClock> clock,
                                                   SignalKit::StrategyConfig config, QObject* parent)
    : QObject(parent), state_(std::make_shared<State>()) {
    state_->store = std::move(underlyingStore);
    state_->builder = std::move(snapshotBuilder);
    state_->clock = std::move(clock);
    state_->config = std::move(config);
}

RecordedMarketDataSource::~RecordedMarketDataSource() {
    stop();
}

LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> RecordedMarketDataSource::snapshots(
    const LiveSimKit::MarketReplayRequest& request) {
    auto stream = LiveSimKit::makeSimStream<SignalKit::MarketStateSnapshot>();
    state_->stream = stream;
    producer_.start([state = state_, request, stream](Concurrency::CancellationToken token) {
        return produce(state, request, stream, std::move(token));
    });
    return stream;
}

void RecordedMarketDataSource::step() {
    state_->pacing.step();
}

void RecordedMarketDataSource::pause() {
    state_->pacing.pause();
}

void RecordedMarketDataSource::resume() {
    state_->pacing.resume();
}

void RecordedMarketDataSource::stop() {
    producer_.cancel();
    state_->pacing.halt();
    if (const auto stream = state_->stream.lock()) {
        stream->finish();
    }
}

bool RecordedMarketDataSource::isPaused() const {
    return state_->pacing.isPaused();
}

void RecordedMarketDataSource::setOpeningBars(const std::string& symbol, std::vector<SignalKit::Candle> bars) {
    state_->openingBars[symbol] = std::move(bars);
}

QCoro::Task<> RecordedMarketDataSource::produce(std::shared_ptr<State> state, LiveSimKit::MarketReplayRequest request,
                                                LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> stream,
                                                Concurrency::CancellationToken token) {
    if (!request.startDate || !request.endDate) {
        stream->finish();
        co_return;
    }
    const Clock::Instant start = *request.startDate;
    const Clock::Instant end = *request.endDate;
    const auto startMs = Clock::toEpochMilliseconds(start);
    const auto endMs = Clock::toEpochMilliseconds(end);

    std::vector<SignalKit::MarketStateSnapshot> merged;
    for (const auto& symbol : request.symbols) {
        auto quotes = state->store->quotes(symbol, startMs, endMs);
        if (!quotes) {
            stream->finish();
            co_return;
        }
        auto candles = LiveSimStudioKit::buildRecordedCandles(*quotes, request.timeframe, state->zone);
        if (const auto opening = state->openingBars.find(symbol); opening != state->openingBars.end()) {
            candles = LiveSimStudioKit::withOpeningBars(opening->second, std::move(candles));
        }
        auto built = state->builder->buildSnapshot(symbol, request.timeframe, std::move(candles), state->config);
        for (auto& snapshot : built) {
            if (snapshot.timestamp >= start && snapshot.timestamp <= end) {
                merged.push_back(std::move(snapshot));
            }
        }
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const SignalKit::MarketStateSnapshot& a, const SignalKit::MarketStateSnapshot& b) {
                         return a.timestamp < b.timestamp;
                     });

    std::optional<Clock::Instant> previous;
    for (auto& snapshot : merged) {
        if (token.isCancelled()) {
            break;
        }
        if (request.stepMode) {
            co_await state->pacing.waitForStepOrResume(token);
        } else {
            co_await state->pacing.waitWhilePaused(token);
        }
        if (token.isCancelled()) {
            break;
        }
        const Clock::Instant time = snapshot.timestamp;
        if (previous && request.speed > 0) {
            co_await state->clock->waitBetweenBars(*previous, time, request.speed, token);
            if (token.isCancelled()) {
                break;
            }
        }
        stream->push(std::move(snapshot));
        previous = time;
    }
    stream->finish();
}

} // namespace Corvak

#include "moc_RecordedMarketDataSource.cpp"
