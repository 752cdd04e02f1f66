/*
 * Scripts the fake broker's price history, builds the stream under test on the manual clock and
 * pushes streamed quotes to it. The price history handler reads restStatus and restCandles on each
 * request, so a test shapes the next fetch by assigning them. Each finished cycle raises the
 * counter that start() and nextCycle() wait on.
 */
#include "LiveSimMarketDataStreamFixture.h"

namespace LiveStreamTesting {

void LiveStreamTest::SetUp() {
    SchwabTest::SetUp();
    makeBrokerServices();
    // A fatal assertion leaves only the function it fails in, so a failure in the steps above has
    // to be looked up here to stop the set-up.
    if (HasFatalFailure()) {
        return;
    }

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
        // "empty" stays false even after restCandles is cleared; an empty answer shows only in the
        // candles array.
        return Testing::HttpResponse::json(
            QByteArray::fromStdString(Json{{"symbol", "SPY"}, {"empty", false}, {"candles", candles}}.dump()));
    };
    // Clock at 16:00:00Z (12:00 in New York): the two bars before it.
    restCandles = {bar("2024-06-14T15:58:00Z", 99, 100.5, 98.5, 99.5), bar("2024-06-14T15:59:00Z", 99.5, 100.2, 99, 100)};
}

void LiveStreamTest::TearDown() {
    // The feed was given plain pointers to the streaming service and the clock, so it goes before
    // the base fixture's teardown runs.
    stream.reset();
    feed.reset();
    SchwabTest::TearDown();
}

void LiveStreamTest::makeFeed(bool withStreaming) {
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
    // start() waits for a count of exactly 1, so a test that starts another stream sets cycles
    // back to 0 first.
    QObject::connect(feed.get(), &LiveSimMarketDataStream::cycleFinished, [this] { ++cycles; });
}

void LiveStreamTest::sendQuote(Json item) {
    const auto symbol = QString::fromStdString(item["key"].get<std::string>());
    const auto before = streaming->equityTick(symbol);
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {item});
    // The wait ends on the first tick, or on one whose last, bid or ask differs from the stored
    // one. Sending the same prices twice would time out.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto now = streaming->equityTick(symbol);
        return now && (!before || now->last != before->last || now->bid != before->bid || now->ask != before->ask);
    }));
}

} // namespace LiveStreamTesting
