// The market-data source of recorded runs: the underlying quotes that the
// options capture wrote into the capture database, replayed as snapshots.
//
// For one replay request it reads each symbol's quotes of [startDate,
// endDate] (epoch milliseconds, both ends included) from the quote store,
// folds them into bars of the request's timeframe (RecordedBars.h), has the
// snapshot builder make that symbol's snapshots, keeps those stamped within
// the window, merges the symbols by time with a stable sort (equal times keep
// the request's symbol order) and releases them one by one. No bars before
// the window are loaded for warm-up, but a symbol may be given the bars of its
// session before the recording (setOpeningBars): they go in front of its
// recorded bars, so the opening range and the VWAP count from the open, and
// are never released themselves.
//
// Pacing and controls:
// - With a speed above 0 the replay clock waits the gap to the previous bar
//   divided by the speed before each bar but the first.
// - Step mode holds every bar, the first included, until step() or resume()
//   releases it (a step asked for in advance is remembered; several count as
//   one). Outside step mode pause() holds the next bar and resume() lets it
//   go; step() while paused releases nothing.
// - stop() ends production at once: a wait under way ends, nothing more is
//   released and the stream finishes, so no producer is ever left waiting.
//   Destroying the source does the same.
//
// Nothing is reported as an error: missing dates, a failing store read or a
// window without quotes finish the stream without a snapshot.
//
// A QObject of the thread it was made on; the producer and the store reads
// run there.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/engine/runtime/ReplayClock.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace Corvak {

class RecordedMarketDataSource final : public QObject, public LiveSimKit::MarketDataSource {
    Q_OBJECT

public:
    RecordedMarketDataSource(std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> underlyingStore,
                             std::shared_ptr<const LiveSimKit::SnapshotBuilder> snapshotBuilder,
                             std::shared_ptr<const LiveSimKit::ReplayClock> clock, SignalKit::StrategyConfig config,
                             QObject* parent = nullptr);
    ~RecordedMarketDataSource() override;

    LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> snapshots(
        const LiveSimKit::MarketReplayRequest& request) override;
    void step() override;
    void pause() override;
    void resume() override;
    void stop() override;

    bool isPaused() const;

    // The day's bars of `symbol` from the open up to the recording's start,
    // in time order; set before snapshots() is asked for.
    void setOpeningBars(const std::string& symbol, std::vector<SignalKit::Candle> bars);

private:
    struct State;

    static QCoro::Task<> produce(std::shared_ptr<State> state, LiveSimKit::MarketReplayRequest request,
                                 LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> stream,
                                 Concurrency::CancellationToken token);

    std::shared_ptr<State> state_;
    Concurrency::TaskOwner producer_; // last: cancelled first on destruction
};

} // namespace Corvak
