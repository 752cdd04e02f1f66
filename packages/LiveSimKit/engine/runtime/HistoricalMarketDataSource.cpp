#include "LiveSimKit/engine/runtime/HistoricalMarketDataSource.h"

#include "LiveSimKit/engine/runtime/ReplayPacingControl.h"
#include "signals/time/MarketTimeZone.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace LiveSimKit {

// What the producer shares with the controls. The producer keeps it alive,
// so it may outlive the source object by the moment its cancellation takes.
struct HistoricalMarketDataSource::State {
    std::shared_ptr<HistoricalDataProvider> provider;
    std::shared_ptr<const SnapshotBuilder> builder;
    std::shared_ptr<const ReplayClock> clock;
    SignalKit::StrategyConfig config;
    // Set for a source over a prepared replay, which neither fetches nor builds.
    std::shared_ptr<const Replay> prepared;
    SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork();

    ReplayPacingControl pacing;
    std::weak_ptr<Concurrency::AsyncChannel<SignalKit::MarketStateSnapshot>> stream;

    bool sameDay(Clock::Instant a, Clock::Instant b) const {
        return std::chrono::floor<std::chrono::days>(zone.toLocal(a)) ==
               std::chrono::floor<std::chrono::days>(zone.toLocal(b));
    }
};

HistoricalMarketDataSource::HistoricalMarketDataSource(std::shared_ptr<HistoricalDataProvider> dataProvider,
                                                       std::shared_ptr<const SnapshotBuilder> snapshotBuilder,
                                                       std::shared_ptr<const ReplayClock> clock,
                                                       SignalKit::StrategyConfig config, QObject* parent)
    : QObject(parent), state_(std::make_shared<State>()) {
    state_->provider = std::move(dataProvider);
    state_->builder = std::move(snapshotBuilder);
    state_->clock = std::move(clock);
    state_->config = std::move(config);
}

HistoricalMarketDataSource::HistoricalMarketDataSource(std::shared_ptr<const Replay> prepared,
                                                       std::shared_ptr<const ReplayClock> clock, QObject* parent)
    : QObject(parent), state_(std::make_shared<State>()) {
    state_->prepared = prepared ? std::move(prepared) : std::make_shared<const Replay>();
    state_->clock = std::move(clock);
}

HistoricalMarketDataSource::~HistoricalMarketDataSource() {
    producer_.cancel();
}

SimStream<SignalKit::MarketStateSnapshot> HistoricalMarketDataSource::snapshots(const MarketReplayRequest& request) {
    auto stream = makeSimStream<SignalKit::MarketStateSnapshot>();
    state_->stream = stream;
    producer_.start([state = state_, request, stream](Concurrency::CancellationToken token) {
        return produce(state, request, stream, std::move(token));
    });
    return stream;
}

void HistoricalMarketDataSource::step() {
    state_->pacing.step();
}

void HistoricalMarketDataSource::pause() {
    state_->pacing.pause();
}

void HistoricalMarketDataSource::resume() {
    state_->pacing.resume();
}

void HistoricalMarketDataSource::stop() {
    producer_.cancel();
    state_->pacing.halt();
    if (const auto stream = state_->stream.lock()) {
        stream->finish();
    }
}

bool HistoricalMarketDataSource::isPaused() const {
    return state_->pacing.isPaused();
}

namespace {

// How many snapshots of a prepared replay are buffered ahead of the reader.
constexpr std::size_t preparedAhead = 32;

bool releasable(const SignalKit::MarketStateSnapshot& snapshot, Clock::Instant start, Clock::Instant end) {
    const bool inRange = snapshot.timestamp >= start && snapshot.timestamp <= end;
    const bool regular = snapshot.sessionState == SignalKit::SessionState::open ||
                         snapshot.sessionState == SignalKit::SessionState::regular;
    return inRange && regular;
}

} // namespace

QCoro::Task<std::optional<HistoricalMarketDataSource::Replay>> HistoricalMarketDataSource::prepare(
    HistoricalDataProvider& provider, const SnapshotBuilder& builder, const MarketReplayRequest& request,
    const SignalKit::StrategyConfig& config, Concurrency::CancellationToken token) {
    if (!request.startDate || !request.endDate) {
        co_return std::nullopt;
    }
    const Clock::Instant start = *request.startDate;
    const Clock::Instant end = *request.endDate;

    Replay merged;
    for (const auto& symbol : request.symbols) {
        auto fetch = provider.fetchCandles(symbol, request.timeframe, start, end, request.includePremarket,
                                           request.includeAfterHours, warmupBars);
        auto bars = co_await fetch;
        if (token.isCancelled() || !bars) {
            co_return std::nullopt;
        }
        auto built = builder.buildSnapshot(symbol, request.timeframe, std::move(*bars), config);
        const auto dropped = [start, end](const SignalKit::MarketStateSnapshot& snapshot) {
            return !releasable(snapshot, start, end);
        };
        // The snapshots kept close up in the builder's own list, in order; a
        // single symbol's list then becomes the merged one, so no snapshot is
        // moved into a growing second list.
        built.erase(std::remove_if(built.begin(), built.end(), dropped), built.end());
        if (merged.empty()) {
            merged = std::move(built);
        } else {
            merged.insert(merged.end(), std::make_move_iterator(built.begin()), std::make_move_iterator(built.end()));
        }
    }
    // One symbol's snapshots come in time order already; sorting them anyway
    // would move every snapshot through a merge buffer for nothing.
    const auto byTime = [](const SignalKit::MarketStateSnapshot& a, const SignalKit::MarketStateSnapshot& b) {
        return a.timestamp < b.timestamp;
    };
    if (!std::is_sorted(merged.begin(), merged.end(), byTime)) {
        std::stable_sort(merged.begin(), merged.end(), byTime);
    }
    co_return std::optional<Replay>(std::move(merged));
}

QCoro::Task<> HistoricalMarketDataSource::produce(std::shared_ptr<State> state, MarketReplayRequest request,
                                                  SimStream<SignalKit::MarketStateSnapshot> stream,
                                                  Concurrency::CancellationToken token) {
    if (!request.startDate || !request.endDate) {
        stream->finish();
        co_return;
    }
    const Clock::Instant start = *request.startDate;
    const Clock::Instant end = *request.endDate;

    // A prepared replay is shared, so its snapshots are copied out; a replay
    // made here is this run's own, and its snapshots are moved.
    Replay own;
    const Replay* replay = state->prepared.get();
    if (!replay) {
        auto preparing = prepare(*state->provider, *state->builder, request, state->config, token);
        auto prepared = co_await preparing;
        if (token.isCancelled() || !prepared) {
            stream->finish();
            co_return;
        }
        own = std::move(*prepared);
        replay = &own;
    }
    const bool shared = replay != &own;

    std::optional<Clock::Instant> last;
    for (std::size_t i = 0; i < replay->size(); ++i) {
        if (token.isCancelled()) {
            break;
        }
        const auto& snapshot = (*replay)[i];
        if (shared && !releasable(snapshot, start, end)) {
            continue;
        }
        if (request.stepMode) {
            co_await state->pacing.waitForStepOrResume(token);
        } else if (state->pacing.isPaused()) {
            co_await state->pacing.waitWhilePaused(token);
        }
        if (token.isCancelled()) {
            break;
        }
        const Clock::Instant time = snapshot.timestamp;
        if (last && request.speed > 0 && time > *last && state->sameDay(*last, time)) {
            co_await state->clock->waitBetweenBars(*last, time, request.speed, token);
            if (token.isCancelled()) {
                break;
            }
        }
        if (shared) {
            stream->push(snapshot);
        } else {
            stream->push(std::move(own[i]));
        }
        last = time;
        // A prepared replay keeps only a few copies ahead of the reader, who
        // resumes the producer when it has taken them: a whole replay's
        // copies, buffered at once, would pass through memory for every run.
        if (shared && stream->bufferedCount() >= preparedAhead) {
            auto drained = stream->drained(token);
            co_await drained;
        }
    }
    stream->finish();
}

} // namespace LiveSimKit

#include "moc_HistoricalMarketDataSource.cpp"
