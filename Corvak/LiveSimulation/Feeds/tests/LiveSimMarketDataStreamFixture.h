// The fixture of the live stream's tests: the stream against the fake broker,
// its REST bars from the broker's price history, its quote from the broker's
// streamer through the real streaming client, and its polling on the manual
// clock; and a snapshot builder that notes its calls. The broker's services
// come from LiveStreamBrokerFixture.h; the set-up is in
// LiveSimMarketDataStreamFixture.cpp.
#pragma once

#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
#include "Corvak/LiveSimulation/Feeds/tests/LiveStreamBrokerFixture.h"
#include "Corvak/LiveSimulation/Feeds/tests/LiveStreamTestBars.h"

#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"

namespace LiveStreamTesting {



using namespace SchwabTesting;
using Corvak::LiveSimMarketDataStream;
using Json = Coding::Json;
using SignalKit::Candle;
using SignalKit::Timeframe;
using Snapshot = SignalKit::MarketStateSnapshot;

// One snapshot per candle holding the last 50 candles and the close as VWAP;
// it notes every call and the account equity of the configuration it got.
class RecordingBuilder final : public LiveSimKit::SnapshotBuilder {
public:
    std::vector<Snapshot> buildSnapshot(const std::string& symbol, Timeframe timeframe, std::vector<Candle> candles,
                                        const SignalKit::StrategyConfig& config) const override {
        ++calls;
        lastEquity = config.risk.accountEquity;
        const SignalKit::CandleSeries series(std::move(candles));
        std::vector<Snapshot> snapshots;
        for (std::size_t i = 0; i < series.size(); ++i) {
            Snapshot snapshot;
            snapshot.symbol = symbol;
            snapshot.timeframe = timeframe;
            snapshot.timestamp = series[i].timestamp;
            snapshot.candleSeries = series.slice(i >= 49 ? i - 49 : 0, i + 1);
            snapshot.vwap = series[i].close;
            snapshots.push_back(std::move(snapshot));
        }
        return snapshots;
    }

    mutable int calls = 0;
    mutable Coding::Decimal lastEquity;
};

class LiveStreamTest : public LiveStreamBrokerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void makeFeed(bool withStreaming = true);

    // Starts a stream and waits for its first cycle.
    void start(std::vector<std::string> symbols = {"SPY"}, Timeframe timeframe = Timeframe::m1) {
        if (!feed) {
            makeFeed();
        }
        stream = feed->snapshots(symbols, timeframe);
        ASSERT_TRUE(Testing::waitUntil([&] { return cycles == 1; })) << "the first cycle did not end";
    }

    // One poll interval on the clock, and the cycle it wakes.
    void nextCycle() {
        const int before = cycles;
        clock.advance(LiveSimMarketDataStream::pollInterval);
        ASSERT_TRUE(Testing::waitUntil([&] { return cycles > before; })) << "the cycle did not end";
    }

    int fetches() const { return static_cast<int>(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size()); }

    // The snapshots yielded so far and not yet taken.
    std::vector<Snapshot> take() {
        std::vector<Snapshot> taken;
        while (stream->bufferedCount() > 0) {
            taken.push_back(*run(stream->next()));
        }
        return taken;
    }

    void sendQuote(Json item);

    static Candle lastCandle(const Snapshot& snapshot) { return snapshot.candleSeries[snapshot.candleSeries.size() - 1]; }

    std::shared_ptr<RecordingBuilder> builder = std::make_shared<RecordingBuilder>();
    std::unique_ptr<LiveSimMarketDataStream> feed;
    LiveSimKit::SimStream<Snapshot> stream;
    std::vector<Candle> restCandles;
    int restStatus = 200;
    int cycles = 0;
    int configCalls = 0;
};

} // namespace LiveStreamTesting
