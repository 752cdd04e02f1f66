/*
 * Builds market snapshots for one symbol out of fetched bars and the streamed quote. snapshots()
 * hands out a channel and starts pollLoop() as a task of its own. Each cycle merges freshly
 * fetched bars when the held ones are too old, lets the quote move the newest bar, then pushes the
 * last snapshot built if its key changed. Bars, fetch time and key live in the task, while a Poll
 * carries what it needs from outside. One cancellation source per channel ends the task, whether
 * the reader drops the channel or the stream object is destroyed.
 */
#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"

#include "Corvak/Schwab/QuoteAgeText.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "platform/Concurrency/Sleep.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <map>

namespace Corvak {

using SignalKit::Candle;
using SignalKit::MarketStateSnapshot;
using SignalKit::Timeframe;
using Snapshots = Concurrency::AsyncChannel<MarketStateSnapshot>;

namespace {

// Falls back to UTC when the system's zone id is not one that MarketTimeZone knows, so there is a
// zone to bucket bars in either way.
SignalKit::MarketTimeZone systemZone() {
    const auto id = QTimeZone::systemTimeZoneId().toStdString();
    if (auto zone = SignalKit::MarketTimeZone::named(id)) {
        return *zone;
    }
    return SignalKit::MarketTimeZone::utc();
}

// Both the subscription and the symbol of an incoming tick go through this, so " spy " and "SPY"
// compare equal.
QString quoteKey(const QString& symbol) {
    return symbol.trimmed().toUpper();
}

// Drops from the front, so the bars must already be in time order, oldest first. With count or
// fewer bars nothing changes.
void keepNewest(std::vector<Candle>& candles, std::size_t count) {
    if (candles.size() > count) {
        candles.erase(candles.begin(), candles.end() - static_cast<std::ptrdiff_t>(count));
    }
}

using FetchResult = MeanReversionCore::MarketDataResult<std::vector<Candle>>;

// The last two days of the timeframe's bars, extended hours included.
QCoro::Task<FetchResult> fetchIntradayCandles(std::shared_ptr<MeanReversionCore::MarketDataSource> marketData,
                                              std::string symbol, Timeframe timeframe,
                                              Concurrency::CancellationToken token) {
    const auto params = MeanReversionCore::PriceHistoryParams::intradayForDays(
        LiveSimMarketDataStream::intradayHistoryDays, SignalKit::barMinutes(timeframe));
    auto asking = marketData->getPriceHistory(std::move(symbol), params, token);
    auto answer = co_await asking;
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    std::vector<Candle> candles;
    candles.reserve(answer->candles.size());
    for (const auto& fetched : answer->candles) {
        Candle candle;
        // The broker's datetime is read as milliseconds since the epoch.
        candle.timestamp = Clock::fromEpochMilliseconds(fetched.datetime);
        candle.open = fetched.open;
        candle.high = fetched.high;
        candle.low = fetched.low;
        candle.close = fetched.close;
        candle.volume = static_cast<double>(fetched.volume);
        candles.push_back(candle);
    }
    co_return candles;
}

} // namespace

// What one stream's polling task works with; its bars and last key live in
// the task itself.
struct LiveSimMarketDataStream::Poll {
    explicit Poll(SignalKit::MarketTimeZone barZone) : zone(barZone) {}

    // Guarded because the task can outlast the stream object; it is tested before each use.
    QPointer<LiveSimMarketDataStream> owner;
    std::shared_ptr<MeanReversionCore::MarketDataSource> marketData;
    QPointer<SchwabStreamingService> streaming;
    std::shared_ptr<const LiveSimKit::SnapshotBuilder> builder;
    ConfigProvider configProvider;
    const Clock::TimeSource* clock = nullptr;
    SignalKit::MarketTimeZone zone;
    std::string symbol;
    // The symbol as the streamer keys it.
    QString quoteSymbol;
    Timeframe timeframe = Timeframe::m1;
    // Weak: the reader owns the stream, and dropping it ends the task.
    std::weak_ptr<Snapshots> stream;
    std::shared_ptr<Concurrency::CancellationSource> stop;

    // Steps 6 to 9 of a cycle after a fetch that did not fail: the streamed
    // quote, then the snapshot of the newest bar when it is new. Returns the
    // key to remember.
    std::optional<SnapshotKey> quoteAndYield(std::vector<Candle>& candles, Clock::Instant now,
                                             std::optional<SnapshotKey> lastKey) const {
        // Without a streaming service, or before the first tick, this step is skipped: the bars
        // and the pause text stay as they are.
        if (streaming) {
            const auto tick = streaming->equityTick(quoteSymbol);
            // Only a tick of this stream's own symbol moves its bars, and
            // only while it streams: a held tick after the connection went
            // would open bars at its last price.
            if (tick && quoteKey(QString::fromStdString(tick->symbol)) == quoteSymbol) {
                if (!streaming->isStreaming(quoteSymbol)) {
                    const auto updated = streaming->lastUpdate(quoteSymbol);
                    if (owner) {
                        owner->setQuotePause(
                            QStringLiteral("Bars paused: %1 is not streaming").arg(quoteSymbol) +
                            (updated ? QStringLiteral(" (last quote ") + quoteAsOfText(*updated) + QLatin1Char(')')
                                     : QString()));
                    }
                } else {
                    if (owner) {
                        owner->setQuotePause(QString());
                    }
                    // A tick without a usable price still clears the pause above but moves no bar.
                    if (const auto price = tickPrice(*tick)) {
                        applyQuote(candles, *price, now, timeframe, zone);
                    }
                }
            }
        }
        // Nothing can be built, so the old key is kept and the next snapshot is still compared
        // with the last one sent.
        if (candles.empty() || !builder) {
            return lastKey;
        }
        const auto window = candleWindow(timeframe);
        // The builder gets a copy, so the task's own bars survive for the next cycle. The min
        // keeps the start iterator inside a vector shorter than the window.
        std::vector<Candle> input(candles.end() - static_cast<std::ptrdiff_t>(std::min(window, candles.size())),
                                  candles.end());
        const auto config = configProvider ? configProvider() : SignalKit::StrategyConfig();
        auto built = builder->buildSnapshot(symbol, timeframe, std::move(input), config);
        if (built.empty()) {
            return lastKey;
        }
        auto& latest = built.back();
        SnapshotKey key;
        key.timestamp = latest.timestamp;
        // The close is part of the key because the current bar keeps its timestamp while the quote
        // moves it: a change from 412.10 to 412.15 makes a new key. With no candles in the
        // snapshot, its vwap stands in.
        key.close = latest.candleSeries.empty() ? latest.vwap : latest.candleSeries[latest.candleSeries.size() - 1].close;
        if (!lastKey || *lastKey != key) {
            // The channel is locked only for the push. If the reader has dropped it, the snapshot
            // is discarded and the loop ends at its next check.
            if (const auto open = stream.lock()) {
                open->push(std::move(latest));
            }
        }
        return key;
    }
};

// m_zone reads m_options rather than the parameter, which has been moved from by then. This relies
// on m_options being declared before m_zone.
LiveSimMarketDataStream::LiveSimMarketDataStream(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_zone(m_options.barTimeZone.value_or(systemZone())) {
    Q_ASSERT(m_options.clock != nullptr);
    Q_ASSERT(m_options.marketDataService != nullptr);
}

// One text serves the whole object, so with several streams running the latest cycle to set it
// wins. The early return keeps the signal to real changes, although a cycle sets the text every 15
// seconds.
void LiveSimMarketDataStream::setQuotePause(QString text) {
    if (text == m_quotePause) {
        return;
    }
    m_quotePause = std::move(text);
    emit quotePauseChanged();
}

LiveSimMarketDataStream::~LiveSimMarketDataStream() {
    // Each task resumes inside cancel(), finishes its stream and returns.
    const auto streams = std::exchange(m_streams, {});
    for (const auto& weak : streams) {
        if (const auto stop = weak.lock()) {
            stop->cancel();
        }
    }
}

LiveSimKit::SimStream<MarketStateSnapshot> LiveSimMarketDataStream::snapshots(const std::vector<std::string>& symbols,
                                                                              Timeframe timeframe) {
    // Entries of finished streams are only pruned here, which keeps the list from growing with
    // each call.
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    auto stop = std::make_shared<Concurrency::CancellationSource>();
    // Dropping the stream stops its task.
    LiveSimKit::SimStream<MarketStateSnapshot> stream(new Snapshots(), [stop](Snapshots* channel) {
        // Cancelling comes before the delete so the task is told to stop first; it holds the
        // channel weakly and finds it gone.
        stop->cancel();
        delete channel;
    });
    if (symbols.empty() || m_options.clock == nullptr || m_options.marketDataService == nullptr) {
        // The caller still gets a valid stream, one that ends at once instead of waiting for data.
        stream->finish();
        return stream;
    }
    m_streams.push_back(stop);
    auto poll = std::make_shared<Poll>(m_zone);
    poll->owner = this;
    poll->marketData = m_options.marketDataService;
    poll->streaming = m_options.streamingService;
    poll->builder = m_options.snapshotBuilder;
    poll->configProvider = m_options.configProvider;
    poll->clock = m_options.clock;
    // Further symbols in the list are ignored.
    poll->symbol = symbols.front();
    poll->quoteSymbol = quoteKey(QString::fromStdString(symbols.front()));
    poll->timeframe = timeframe;
    // Must be set before the loop starts, since the loop takes an expired channel for a reader
    // that has left and ends.
    poll->stream = stream;
    poll->stop = stop;
    // The task runs on its own; `stop` (this object's destructor or the
    // stream's release) ends it.
    pollLoop(std::move(poll));
    return stream;
}

// Static, with its state in a shared Poll held by the coroutine, so it can resume and finish its
// channel even when the stream object is being destroyed. Cancellation is tested at the top of
// each cycle, which also covers the subscription and the sleep, and once more after the fetch.
QCoro::Task<> LiveSimMarketDataStream::pollLoop(std::shared_ptr<Poll> poll) {
    const auto token = poll->stop->token();
    if (poll->streaming) {
        auto subscribing = poll->streaming->subscribeEquity(poll->quoteSymbol);
        co_await subscribing;
    }
    const auto refetch = refetchInterval(poll->timeframe);
    std::vector<Candle> candles;
    std::optional<Clock::Instant> lastFetch;
    std::optional<SnapshotKey> lastKey;
    for (;;) {
        if (token.isCancelled()) {
            break;
        }
        bool open = false;
        {
            // Not held across the awaits: the reader's release must free it.
            const auto reader = poll->stream.lock();
            open = reader && !reader->isClosed();
        }
        if (!open) {
            break;
        }
        // Read once, before the fetch, and used for the whole cycle: the age test, the new
        // lastFetch and the bar the quote falls in.
        const auto now = poll->clock->now();
        bool fetchFailed = false;
        // With 1-minute bars the limit is 60 s: after a fetch at 0 s, wake-ups at 15, 30 and 45 s
        // reuse the held bars and the one at 60 s fetches again.
        const bool fresh = !candles.empty() && lastFetch.has_value() && now - *lastFetch < refetch;
        if (!fresh) {
            auto fetching = fetchIntradayCandles(poll->marketData, poll->symbol, poll->timeframe, token);
            auto fetched = co_await fetching;
            // Cancelled while the broker was answering: leave before the bars or the owner are
            // touched.
            if (token.isCancelled()) {
                break;
            }
            if (!fetched) {
                // Silent: the next cycle tries again, since lastFetch stays.
                fetchFailed = true;
            } else if (!fetched->empty()) {
                candles = mergeCandles(*fetched, candles, poll->timeframe, poll->zone);
                // Set only for an answer that holds bars, so after an empty one the next cycle
                // asks again instead of waiting out the re-fetch time.
                lastFetch = now;
            }
        }
        if (!fetchFailed) {
            lastKey = poll->quoteAndYield(candles, now, lastKey);
        }
        if (poll->owner) {
            emit poll->owner->cycleFinished();
        }
        // The token cuts the wait short. Whether it ran its full length does not matter, since the
        // loop tests the token next.
        auto sleeping = Concurrency::sleep(*poll->clock, pollInterval, token);
        const bool slept = co_await sleeping;
        static_cast<void>(slept);
    }
    // Every way out of the loop leads here, so a reader still waiting on the channel sees it end.
    if (const auto reader = poll->stream.lock()) {
        reader->finish();
    }
}

Clock::Duration LiveSimMarketDataStream::refetchInterval(Timeframe timeframe) {
    switch (timeframe) {
    case Timeframe::m1:
        return std::chrono::seconds(60);
    case Timeframe::m5:
        return std::chrono::seconds(150);
    case Timeframe::m15:
        return std::chrono::seconds(450);
    }
    return std::chrono::seconds(60);
}

std::size_t LiveSimMarketDataStream::candleWindow(Timeframe timeframe) {
    // Two regular sessions of 390 minutes and an hour's margin; fifteen-minute
    // bars keep 120.
    if (timeframe == Timeframe::m15) {
        return 120;
    }
    // 1-minute bars give 390 / 1 * 2 + 60 = 840 and 5-minute bars 390 / 5 * 2 + 60 = 216; the 60
    // is added as a count of bars.
    return static_cast<std::size_t>(390 / SignalKit::barMinutes(timeframe) * intradayHistoryDays + 60);
}

Clock::Instant LiveSimMarketDataStream::barStart(Clock::Instant time, Timeframe timeframe,
                                                 const SignalKit::MarketTimeZone& zone) {
    using namespace std::chrono;
    const auto local = zone.toLocal(time);
    const auto day = floor<days>(local);
    const auto hour = floor<hours>(local - day);
    const auto minute = floor<minutes>(local - day - hour).count();
    const int size = SignalKit::barMinutes(timeframe);
    // Integer division rounds down within the hour: 10:43 with 5-minute bars gives 43 / 5 * 5 =
    // 40, so 10:40. Counting restarts each hour, which fits sizes that divide 60.
    const auto start = day + hour + minutes(minute / size * size);
    return zone.toInstant(SignalKit::LocalTime(start));
}

std::vector<Candle> LiveSimMarketDataStream::mergeCandles(const std::vector<Candle>& fetched,
                                                          const std::vector<Candle>& cached, Timeframe timeframe,
                                                          const SignalKit::MarketTimeZone& zone) {
    std::map<Clock::Instant, Candle> byBar;
    for (const auto& candle : cached) {
        byBar.insert_or_assign(barStart(candle.timestamp, timeframe, zone), candle);
    }
    // Inserted after the cached bars so that a fetched bar overwrites the held one of the same
    // start, including one the quote had moved.
    for (const auto& candle : fetched) {
        byBar.insert_or_assign(barStart(candle.timestamp, timeframe, zone), candle);
    }
    std::vector<Candle> merged;
    merged.reserve(byBar.size());
    for (const auto& [bar, candle] : byBar) {
        merged.push_back(candle);
    }
    // The map orders by bar start, but bars keep their own timestamps. keepNewest and applyQuote
    // rely on the last element being the newest by time.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Candle& a, const Candle& b) { return a.timestamp < b.timestamp; });
    keepNewest(merged, candleWindow(timeframe));
    return merged;
}

std::optional<double> LiveSimMarketDataStream::tickPrice(const OptionsExpressionKit::LevelOneEquityTick& tick) {
    for (const auto& price : {tick.last, tick.bid, tick.ask}) {
        // The finite test rejects NaN and infinity, which would otherwise spoil a bar's high and
        // low. With last at 0 and bid at 412.10, the result is 412.10.
        if (price && std::isfinite(*price) && *price > 0) {
            return *price;
        }
    }
    return std::nullopt;
}

bool LiveSimMarketDataStream::applyQuote(std::vector<Candle>& candles, double price, Clock::Instant now,
                                         Timeframe timeframe, const SignalKit::MarketTimeZone& zone) {
    const auto bar = barStart(now, timeframe, zone);
    // Reached when the broker has returned no bars yet but a quote is there: the price alone opens
    // the first bar.
    if (candles.empty()) {
        Candle first;
        first.timestamp = bar;
        first.open = first.high = first.low = first.close = price;
        candles.push_back(first);
        return true;
    }
    auto& last = candles.back();
    const auto lastBar = barStart(last.timestamp, timeframe, zone);
    if (lastBar == bar) {
        last.high = std::max(last.high, price);
        last.low = std::min(last.low, price);
        last.close = price;
    } else if (lastBar < bar) {
        // The new bar opens at the previous close, so its range holds both.
        Candle next;
        next.timestamp = bar;
        // After a close of 100, a price of 102 gives open 100, high 102, low 100 and close 102.
        next.open = last.close;
        next.high = std::max(next.open, price);
        next.low = std::min(next.open, price);
        next.close = price;
        // last refers into this vector and may dangle once it grows, so its close is read
        // beforehand.
        candles.push_back(next);
    } else {
        // The broker already has a later bar than our clock's: leave the bars.
        return false;
    }
    // Opening a bar can put the count one over the window, in which case the oldest bar goes.
    keepNewest(candles, candleWindow(timeframe));
    return true;
}

} // namespace Corvak

#include "moc_LiveSimMarketDataStream.cpp"
