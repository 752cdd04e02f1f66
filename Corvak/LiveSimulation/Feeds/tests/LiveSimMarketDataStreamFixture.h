// The fixture of the live stream's tests: the stream against the fake broker,
// its REST bars from the broker's price history, its quote from the broker's
// streamer through the real streaming client, and its polling on the manual
// clock; and a snapshot builder that notes its calls.
#pragma once

#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"
#include "Corvak/LiveSimulation/Feeds/tests/LiveStreamTestBars.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"

#include <QNetworkAccessManager>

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

class LiveStreamTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
        makeStreamingServices(auth.get(), preferences, streaming);
        if (HasFatalFailure()) {
            return;
        }

        MeanReversionCore::SchwabMarketDataService::Options marketOptions;
        marketOptions.baseAddress = schwab.apiOrigin().toStdString();
        marketOptions.timeout = std::chrono::seconds(3);
        marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network, marketOptions);

        schwab.priceHistory = [this](const Testing::RecordedRequest&) {
            if (restStatus != 200) {
                return Testing::HttpResponse::json(R"({"errors":[]})", restStatus);
            }
            Json candles = Json::array();
            for (const auto& candle : restCandles) {
                candles.push_back(Json{{"datetime", Clock::toEpochMilliseconds(candle.timestamp)},
                                       {"open", candle.open},
                                       {"high", candle.high},
                                       {"low", candle.low},
                                       {"close", candle.close},
                                       {"volume", static_cast<std::int64_t>(candle.volume)}});
            }
            return Testing::HttpResponse::json(
                QByteArray::fromStdString(Json{{"symbol", "SPY"}, {"empty", false}, {"candles", candles}}.dump()));
        };
        // Clock at 16:00:00Z (12:00 in New York): the two bars before it.
        restCandles = {bar("2024-06-14T15:58:00Z", 99, 100.5, 98.5, 99.5), bar("2024-06-14T15:59:00Z", 99.5, 100.2, 99, 100)};
    }

    void TearDown() override {
        stream.reset();
        feed.reset();
        SchwabTest::TearDown();
    }

    void makeFeed(bool withStreaming = true) {
        LiveSimMarketDataStream::Options options;
        options.marketDataService = marketData;
        options.streamingService = withStreaming ? streaming.get() : nullptr;
        options.snapshotBuilder = builder;
        options.configProvider = [this] {
            ++configCalls;
            SignalKit::StrategyConfig config;
            config.risk.accountEquity = Coding::Decimal::fromInt64(54321);
            return config;
        };
        options.clock = &clock;
        options.barTimeZone = newYork;
        feed = std::make_unique<LiveSimMarketDataStream>(options);
        QObject::connect(feed.get(), &LiveSimMarketDataStream::cycleFinished, [this] { ++cycles; });
    }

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

    void sendQuote(Json item) {
        const auto symbol = QString::fromStdString(item["key"].get<std::string>());
        const auto before = streaming->equityTick(symbol);
        schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {item});
        ASSERT_TRUE(Testing::waitUntil([&] {
            const auto now = streaming->equityTick(symbol);
            return now && (!before || now->last != before->last || now->bid != before->bid || now->ask != before->ask);
        }));
    }

    static Candle lastCandle(const Snapshot& snapshot) { return snapshot.candleSeries[snapshot.candleSeries.size() - 1]; }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    QNetworkAccessManager network;
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> marketData;
    std::shared_ptr<RecordingBuilder> builder = std::make_shared<RecordingBuilder>();
    std::unique_ptr<LiveSimMarketDataStream> feed;
    LiveSimKit::SimStream<Snapshot> stream;
    std::vector<Candle> restCandles;
    int restStatus = 200;
    int cycles = 0;
    int configCalls = 0;
};

} // namespace LiveStreamTesting
