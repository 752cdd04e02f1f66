// The live stream against the fake broker: the REST bars come from its price
// history and the polling runs on the manual clock. Cadence of the fetches,
// failed and empty fetches, and a stream without the streamer. The streamed
// quote and the ways a stream ends are in LiveSimStreamQuoteTests.cpp; the bar
// arithmetic on its own is in LiveSimStreamBarsTests.cpp.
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

TEST_F(LiveStreamTest, AFailedFetchEndsTheCycleAndIsTriedAgainAndAnEmptyOneKeepsTheBars) {
    restStatus = 500;
    start();
    sendQuote(Json{{"key", "SPY"}, {"3", 101.0}});
    for (int cycle = 1; cycle <= 3; ++cycle) {
        nextCycle();
    }
    // Every cycle fetched, none yielded: the quote is not read after a failure.
    EXPECT_EQ(fetches(), 4);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(builder->calls, 0);

    restStatus = 200;
    nextCycle();
    auto yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:01:00Z", 100, 101, 100, 101, 0));

    // A minute later the answer is empty: the bars stay and, since the last
    // fetch time stays too, the next cycle asks again.
    restCandles.clear();
    const int before = fetches();
    for (int cycle = 1; cycle <= 4; ++cycle) {
        nextCycle();
    }
    EXPECT_EQ(fetches(), before + 1);
    nextCycle();
    EXPECT_EQ(fetches(), before + 2);
    take();
    sendQuote(Json{{"key", "SPY"}, {"3", 101.5}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(yielded[0].candleSeries.size(), 4u);
    EXPECT_EQ(lastCandle(yielded[0]).close, 101.5);
}

TEST_F(LiveStreamTest, WithoutAStreamingServiceTheBarsMoveOnlyWithTheFetches) {
    makeFeed(false);
    start();
    EXPECT_EQ(take().size(), 1u);
    nextCycle();
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(streaming->equityKeys().isEmpty());
}

} // namespace
