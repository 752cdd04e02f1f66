// The market-data source over historical bars. For one replay request it
// fetches each symbol's bars (with 200 bars of warm-up) through the provider,
// has the snapshot builder make that symbol's snapshots in one call, keeps
// those within [startDate, endDate] whose session state is open or regular
// (the hour flags change only which bars are fetched), merges the symbols by
// time with a stable sort (equal times keep the request's symbol order, then
// the builder's), and releases them one by one, paced by the replay clock
// between two bars of the same New York day.
//
// Nothing is reported as an error: a missing date, a provider failure for
// any symbol, or a range without regular-session bars finishes the stream
// empty.
//
// Controls:
// - Step mode pauses before every snapshot; step() releases one (a step
//   asked for while the producer is busy is remembered, several count as
//   one) and resume() releases one too, after which it pauses again.
// - Outside step mode pause() holds the producer before its next snapshot
//   and resume() lets it go on; step() has no visible effect.
// - stop() ends production at once: a pacing wait under way ends, nothing
//   more is released and the stream finishes. Destroying the source does
//   the same.
//
// A replay can also be prepared once (prepare()) and released by any number
// of sources: a search that replays one market for every combination then
// fetches and builds its snapshots once and shares the immutable list,
// instead of making a new one per run. Such a source releases the prepared
// snapshots that lie within the request's dates (the list stands for the
// request's symbols), paced and controlled like any other, and finishes empty
// without dates. It keeps at most a few copies buffered ahead of the reader
// (a pause then holds it once the reader has taken those).
//
// A QObject of the thread it was made on; the producer runs there and gives
// the thread up whenever it waits for the provider, a step, or the clock.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimKit/engine/runtime/HistoricalDataProvider.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/engine/runtime/ReplayClock.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace LiveSimKit {

class HistoricalMarketDataSource final : public QObject, public MarketDataSource {
    Q_OBJECT

public:
    static constexpr std::int64_t warmupBars = 200;
    using Replay = std::vector<SignalKit::MarketStateSnapshot>;

    HistoricalMarketDataSource(std::shared_ptr<HistoricalDataProvider> dataProvider,
                               std::shared_ptr<const SnapshotBuilder> snapshotBuilder,
                               std::shared_ptr<const ReplayClock> clock, SignalKit::StrategyConfig config,
                               QObject* parent = nullptr);
    // Releases `prepared` (from prepare()).
    HistoricalMarketDataSource(std::shared_ptr<const Replay> prepared, std::shared_ptr<const ReplayClock> clock,
                               QObject* parent = nullptr);

    // The snapshots a source over the provider and builder releases for
    // `request`, in order; nothing where that source would finish empty
    // because of missing dates or a provider failure, or when `token` is
    // cancelled (seen after each fetch).
    static QCoro::Task<std::optional<Replay>> prepare(HistoricalDataProvider& provider, const SnapshotBuilder& builder,
                                                      const MarketReplayRequest& request,
                                                      const SignalKit::StrategyConfig& config,
                                                      Concurrency::CancellationToken token = {});
    ~HistoricalMarketDataSource() override;

    SimStream<SignalKit::MarketStateSnapshot> snapshots(const MarketReplayRequest& request) override;
    void step() override;
    void pause() override;
    void resume() override;
    void stop() override;

    bool isPaused() const;

private:
    struct State;

    static QCoro::Task<> produce(std::shared_ptr<State> state, MarketReplayRequest request,
                                 SimStream<SignalKit::MarketStateSnapshot> stream,
                                 Concurrency::CancellationToken token);

    std::shared_ptr<State> state_;
    Concurrency::TaskOwner producer_; // last: cancelled first on destruction
};

} // namespace LiveSimKit
