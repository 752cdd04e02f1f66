// The live stream against the fake broker: the first fetch and its quote, the
// cadence of the refetches, the quote in the current bar and ticks of other
// symbols.
#include "LiveSimMarketDataStreamFixture.h"

namespace {

using namespace LiveStreamTesting;

TEST_F(LiveStreamTest, FetchesTwoDaysOfTheFirstSymbolsBarsAndSubscribesItsQuote) {
    start({"SPY", "QQQ"});
    ASSERT_EQ(fetches(), 1);
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).front();
    EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
    EXPECT_EQ(request.queryValue(QStringLiteral("periodType")), QStringLiteral("day"));
    EXPECT_EQ(request.queryValue(QStringLiteral("period")), QStringLiteral("2"));
    EXPECT_EQ(request.queryValue(QStringLiteral("frequencyType")), QStringLiteral("minute"));
    EXPECT_EQ(request.queryValue(QStringLiteral("frequency")), QStringLiteral("1"));
    EXPECT_EQ(request.queryValue(QStringLiteral("needExtendedHoursData")), QStringLiteral("true"));
    EXPECT_EQ(request.queryValue(QStringLiteral("needPreviousClose")), QStringLiteral("true"));
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("startDate")));
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("endDate")));
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("SPY")});

    const auto first = take();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].symbol, "SPY");
    EXPECT_EQ(first[0].timestamp, iso("2024-06-14T15:59:00Z"));
    EXPECT_EQ(lastCandle(first[0]), restCandles[1]);
    EXPECT_EQ(first[0].candleSeries.size(), 2u);
    // The configuration is asked for on the cycle and handed to the builder.
    EXPECT_EQ(configCalls, 1);
    EXPECT_EQ(builder->lastEquity, Coding::Decimal::fromInt64(54321));
}

TEST_F(LiveStreamTest, RefetchesOnlyOnceTheLastFetchIsOldEnoughAndYieldsOnlyWhatChanged) {
    struct Case {
        Timeframe timeframe;
        int cyclesBetweenFetches;
    };
    const Case cases[] = {{Timeframe::m1, 4}, {Timeframe::m5, 10}, {Timeframe::m15, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timeframe));
        feed.reset();
        stream.reset();
        cycles = 0;
        configCalls = 0;
        const int before = fetches();
        start({"SPY"}, c.timeframe);
        EXPECT_EQ(fetches(), before + 1);
        EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).last().queryValue(QStringLiteral("frequency")),
                  QString::number(SignalKit::barMinutes(c.timeframe)));
        EXPECT_EQ(take().size(), 1u);
        for (int cycle = 1; cycle < c.cyclesBetweenFetches; ++cycle) {
            nextCycle();
            ASSERT_EQ(fetches(), before + 1) << "cycle " << cycle;
        }
        // Nothing changed, so nothing more was yielded, though every cycle built.
        EXPECT_TRUE(take().empty());
        EXPECT_EQ(configCalls, cycles);
        nextCycle();
        EXPECT_EQ(fetches(), before + 2);
        EXPECT_TRUE(take().empty());
    }

    // A later fetch with a new bar yields it.
    restCandles.push_back(bar("2024-06-14T16:00:00Z", 100, 100.4, 99.9, 100.3));
    feed.reset();
    stream.reset();
    cycles = 0;
    start();
    take();
    restCandles.push_back(bar("2024-06-14T16:01:00Z", 100.3, 100.6, 100.1, 100.5));
    for (int cycle = 1; cycle <= 4; ++cycle) {
        nextCycle();
    }
    const auto later = take();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].timestamp, iso("2024-06-14T16:01:00Z"));
    EXPECT_EQ(later[0].candleSeries.size(), 4u);
}

TEST_F(LiveStreamTest, TheStreamedQuoteMovesTheCurrentBarAndOpensTheNextOne) {
    start();
    take();
    // 16:00:15: a new minute opens at the previous close (100).
    sendQuote(Json{{"key", "SPY"}, {"1", 100.9}, {"2", 101.1}, {"3", 101.0}});
    nextCycle();
    auto yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(yielded[0].timestamp, iso("2024-06-14T16:00:00Z"));
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:00:00Z", 100, 101, 100, 101, 0));

    // The same minute: the close follows, the range widens.
    sendQuote(Json{{"key", "SPY"}, {"3", 100.4}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(yielded[0].timestamp, iso("2024-06-14T16:00:00Z"));
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:00:00Z", 100, 101, 100, 100.4, 0));

    // An unchanged quote in the same bar yields nothing.
    nextCycle();
    EXPECT_TRUE(take().empty());

    // 16:01:00: the minute-old bars are fetched again (they lack the minute
    // built from quotes, which stays), and a quote without a last price opens
    // the next minute at its bid.
    sendQuote(Json{{"key", "SPY"}, {"1", 99.8}, {"2", 100.2}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(yielded[0].timestamp, iso("2024-06-14T16:01:00Z"));
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:01:00Z", 100.4, 100.4, 99.8, 99.8, 0));
    EXPECT_EQ(yielded[0].candleSeries.size(), 4u);

    // Without a last or bid price above 0 the ask counts.
    sendQuote(Json{{"key", "SPY"}, {"1", 0.0}, {"2", 100.1}, {"3", 0.0}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:01:00Z", 100.4, 100.4, 99.8, 100.1, 0));
}

TEST_F(LiveStreamTest, TicksOfAnotherSymbolNeverMoveTheBars) {
    // The app's selected underlying is QQQ; the simulation streams SPY beside it.
    run(streaming->startOrUpdateSession(QStringLiteral("QQQ")));
    start();
    take();
    EXPECT_EQ(streaming->equityKeys(), (QSet<QString>{QStringLiteral("QQQ"), QStringLiteral("SPY")}));

    sendQuote(Json{{"key", "QQQ"}, {"3", 450.0}});
    ASSERT_EQ(streaming->underlyingLast(), 450.0);
    nextCycle();
    EXPECT_TRUE(take().empty());

    sendQuote(Json{{"key", "SPY"}, {"3", 100.7}});
    nextCycle();
    const auto yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(lastCandle(yielded[0]).close, 100.7);
    // The selected underlying stays QQQ's.
    EXPECT_EQ(streaming->currentSnapshot().underlying->symbol, "QQQ");
    EXPECT_EQ(streaming->underlyingLast(), 450.0);
}

} // namespace
