// The live market data of a forward simulation: for the first symbol asked,
// a stream of market snapshots built from the broker's recent intraday bars,
// with the current bar kept up to date by the streamed level-one quote.
//
// Each stream runs its own polling task, which:
// - subscribes the symbol's level-one quote once (it stays subscribed after
//   the stream ends);
// - wakes every pollInterval (15 s) on the injected clock, the first time at
//   once;
// - re-fetches the last two days of bars (extended hours included) when it
//   holds none, or when its last successful fetch is at least the
//   timeframe's re-fetch time old (60, 150 or 450 s); fetched bars replace
//   held bars of the same bar start, and the newest N are kept (840, 216 or
//   120 for 1-, 5- and 15-minute bars). A failed fetch ends that cycle
//   silently (the next cycle fetches again); an empty answer keeps the bars;
// - reads the latest streamed tick of the symbol (a tick of any other symbol
//   is never used) and, while that quote streams, moves the current bar with
//   its price (last, else bid,
//   else ask, whichever is above 0): the bar of "now" is updated, or a new
//   bar opens at the previous close with no volume. A tick whose bar lies
//   before the newest fetched bar (the local clock behind the broker's) leaves
//   the bars as they are, so the bars stay in time order. A held tick that
//   no longer streams (the connection went, or reconnecting gave up) is the
//   last price, not a current one: the bars pause (no bar is moved or opened
//   with it) and quotePause says why, until the quote streams again;
// - builds the snapshots of the last N bars and yields the last one when its
//   bar time or close differs from the one yielded before, so an idle market
//   sends nothing.
// The stream buffers without bound and never carries an error. It finishes
// when its reader drops it or cancels it, when the symbol list is empty, and
// when this object is destroyed; the polling task stops with it.
//
// Bars are bucketed in the system's time zone (injectable), the other
// calendar work of the simulation being New York time.
//
// A QObject of the main thread: the polling tasks, the broker calls and the
// streaming service's reads all happen there. The clock must outlive it.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimKit/engine/runtime/MarketDataStream.h"
#include "MeanReversionCore/services/MarketDataSource.h"
#include "options-expression/StreamerSnapshot.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationSource.h"
#include "signals/config/StrategyConfig.h"
#include "signals/time/MarketTimeZone.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class SchwabStreamingService;

class LiveSimMarketDataStream final : public QObject, public LiveSimKit::MarketDataStream {
    Q_OBJECT

public:
    using ConfigProvider = std::function<SignalKit::StrategyConfig()>;

    static constexpr std::chrono::seconds pollInterval{15};
    static constexpr int intradayHistoryDays = 2;

    // Identifies the last snapshot a stream yielded.
    struct SnapshotKey {
        Clock::Instant timestamp{};
        double close = 0;

        bool operator==(const SnapshotKey&) const = default;
    };

    struct Options {
        // The broker's price history (the market-data client).
        std::shared_ptr<MeanReversionCore::MarketDataSource> marketDataService;
        // The live quote; without one the bars move only with the fetches.
        QPointer<SchwabStreamingService> streamingService;
        std::shared_ptr<const LiveSimKit::SnapshotBuilder> snapshotBuilder;
        // Asked once per cycle for the configuration handed to the builder;
        // the default configuration when absent.
        ConfigProvider configProvider;
        const Clock::TimeSource* clock = nullptr;
        // The zone bars are bucketed in; the system's zone when absent.
        std::optional<SignalKit::MarketTimeZone> barTimeZone;
    };

    explicit LiveSimMarketDataStream(Options options, QObject* parent = nullptr);
    ~LiveSimMarketDataStream() override;

    LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> snapshots(const std::vector<std::string>& symbols,
                                                                    SignalKit::Timeframe timeframe) override;

    // The steps of a cycle, on their own.
    static Clock::Duration refetchInterval(SignalKit::Timeframe timeframe);
    static std::size_t candleWindow(SignalKit::Timeframe timeframe);
    // The start of the bar holding `time`: its minute rounded down to the bar
    // size in `zone`, seconds dropped.
    static Clock::Instant barStart(Clock::Instant time, SignalKit::Timeframe timeframe,
                                   const SignalKit::MarketTimeZone& zone);
    // Held bars, then fetched ones, one per bar start (the later wins), in time
    // order, the newest candleWindow kept. Bars keep their own times.
    static std::vector<SignalKit::Candle> mergeCandles(const std::vector<SignalKit::Candle>& fetched,
                                                       const std::vector<SignalKit::Candle>& cached,
                                                       SignalKit::Timeframe timeframe,
                                                       const SignalKit::MarketTimeZone& zone);
    // last, else bid, else ask: the first that is above 0.
    static std::optional<double> tickPrice(const OptionsExpressionKit::LevelOneEquityTick& tick);
    // Moves the bar of `now` to `price` (see above); false when the bars are
    // left as they were.
    static bool applyQuote(std::vector<SignalKit::Candle>& candles, double price, Clock::Instant now,
                           SignalKit::Timeframe timeframe, const SignalKit::MarketTimeZone& zone);

    // Why the bars do not move with the live quote: "Bars paused: SPY is not
    // streaming (last quote as of 10:42:13 AM ET)"; empty while the quote
    // streams or before the first one.
    const QString& quotePause() const { return m_quotePause; }

signals:
    void quotePauseChanged();
    // A polling cycle ended (whether or not it yielded); for diagnostics and tests.
    void cycleFinished();

private:
    struct Poll;

    static QCoro::Task<> pollLoop(std::shared_ptr<Poll> poll);
    void setQuotePause(QString text);

    QString m_quotePause;

    Options m_options;
    SignalKit::MarketTimeZone m_zone;
    // One per stream still running; cancelled when this object goes.
    std::vector<std::weak_ptr<Concurrency::CancellationSource>> m_streams;
};

} // namespace Corvak
