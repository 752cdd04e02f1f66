// The historical replay source on a manual clock: merge order, session and
// range filtering, pacing within and across days, pause, step, stop, and
// the ways it finishes empty.
#include "RuntimeFixtures.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace std::chrono_literals;
using namespace TestSupport;

class HistoricalSourceTest : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(1, 6, 8, 0)};
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();

    std::unique_ptr<HistoricalMarketDataSource> source(bool paced = true) {
        std::shared_ptr<const ReplayClock> clock;
        if (paced) {
            clock = std::make_shared<PacedReplayClock>(time);
        } else {
            clock = std::make_shared<InstantReplayClock>();
        }
        return std::make_unique<HistoricalMarketDataSource>(provider, std::make_shared<TestSnapshotBuilder>(), clock,
                                                            SignalKit::StrategyConfig{});
    }

    static MarketReplayRequest request(std::vector<std::string> symbols, Clock::Instant start, Clock::Instant end,
                                       double speed = 0, bool stepMode = false) {
        auto r = MarketReplayRequest::historical(std::move(symbols), SignalKit::Timeframe::m1, start, end, true, true,
                                                 speed);
        r.stepMode = stepMode;
        return r;
    }

    static std::vector<std::string> labels(const std::vector<SignalKit::MarketStateSnapshot>& snapshots) {
        std::vector<std::string> out;
        for (const auto& s : snapshots) {
            out.push_back(s.symbol + "@" + std::to_string(std::chrono::duration_cast<std::chrono::minutes>(
                                                              s.timestamp - newYork(1, 6, 0, 0))
                                                              .count()));
        }
        return out;
    }
};

TEST_F(HistoricalSourceTest, MergesSymbolsByTimeInRequestOrderAndKeepsTheRegularSession) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 9, 28), 4);
    provider->bars["QQQ"] = minuteBars(newYork(1, 6, 9, 28), 4, 500);
    auto s = source(false);
    const auto released = drain(s->snapshots(request({"QQQ", "SPY"}, newYork(1, 6, 9, 0), newYork(1, 6, 9, 31))));
    // 9:28 and 9:29 are pre-market; 9:30 and 9:31 (the end, inclusive) are kept.
    EXPECT_EQ(labels(released), (std::vector<std::string>{"QQQ@570", "SPY@570", "QQQ@571", "SPY@571"}));
    EXPECT_TRUE(released.front().candleSeries.sharesStorageWith(released[2].candleSeries));
}

TEST_F(HistoricalSourceTest, KeepsSnapshotsStampedExactlyAtTheRangeEndsAndDropsAfterHours) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 15, 58), 4);
    auto s = source(false);
    const auto released = drain(s->snapshots(request({"SPY"}, newYork(1, 6, 15, 59), newYork(1, 6, 16, 1))));
    EXPECT_EQ(labels(released), (std::vector<std::string>{"SPY@959"}));
}

TEST_F(HistoricalSourceTest, PacesWithinADayAndGoesStraightOnAcrossDays) {
    auto day1 = minuteBars(newYork(1, 6, 15, 58), 2);
    auto day2 = minuteBars(newYork(1, 7, 9, 30), 2);
    day1.insert(day1.end(), day2.begin(), day2.end());
    provider->bars["SPY"] = day1;
    auto s = source();
    Collector<SignalKit::MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 7, 16, 0), 2)));
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(29s);
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(1s);
    EXPECT_EQ(reader.values->size(), 3u); // the next day's first bar follows at once
    time.advance(30s);
    EXPECT_EQ(reader.values->size(), 4u);
    EXPECT_TRUE(*reader.finished);
}

TEST_F(HistoricalSourceTest, SpeedZeroNeverWaits) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 5);
    auto s = source();
    Collector<SignalKit::MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0), 0)));
    EXPECT_EQ(reader.values->size(), 5u);
    EXPECT_TRUE(*reader.finished);
}

TEST_F(HistoricalSourceTest, StepModeReleasesOneSnapshotPerStepOrResume) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 5);
    provider->gate = makeSimStream<bool>();
    auto s = source();
    Collector<SignalKit::MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0), 0, true)));
    // Three steps while the producer is still collecting count as one.
    s->step();
    s->step();
    s->step();
    provider->gate->push(true);
    EXPECT_EQ(reader.values->size(), 1u);
    s->step();
    EXPECT_EQ(reader.values->size(), 2u);
    s->resume(); // releases one and pauses again
    EXPECT_EQ(reader.values->size(), 3u);
    EXPECT_TRUE(s->isPaused());
    s->pause(); // changes nothing in step mode
    s->step();
    EXPECT_EQ(reader.values->size(), 4u);
}

TEST_F(HistoricalSourceTest, ResumeWhilePacingIsNotRemembered) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 3);
    auto s = source();
    Collector<SignalKit::MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0), 60, true)));
    s->step();
    s->step(); // released after the one-second pacing wait
    EXPECT_EQ(reader.values->size(), 1u);
    s->resume(); // while pacing: not remembered
    time.advance(1s);
    EXPECT_EQ(reader.values->size(), 2u);
    time.advance(10s);
    EXPECT_EQ(reader.values->size(), 2u);
}

TEST_F(HistoricalSourceTest, PauseHoldsTheNextSnapshotUntilResume) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 4);
    auto s = source();
    Collector<SignalKit::MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0), 60)));
    EXPECT_EQ(reader.values->size(), 1u);
    s->pause(); // the snapshot whose wait is under way is still released
    time.advance(1s);
    EXPECT_EQ(reader.values->size(), 2u);
    time.advance(10s);
    EXPECT_EQ(reader.values->size(), 2u);
    s->resume();
    time.advance(2s);
    EXPECT_EQ(reader.values->size(), 4u);
    EXPECT_TRUE(*reader.finished);
}

TEST_F(HistoricalSourceTest, StopEndsProductionAtOnce) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 4);
    auto s = source();
    Collector<SignalKit::MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0), 1)));
    EXPECT_EQ(reader.values->size(), 1u);
    s->stop(); // during a 60-second pacing wait
    EXPECT_TRUE(*reader.finished);
    time.advance(10min);
    EXPECT_EQ(reader.values->size(), 1u);

    // Stopping a paused source ends it as well.
    auto paused = source();
    Collector<SignalKit::MarketStateSnapshot> pausedReader(
        paused->snapshots(request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0), 0, true)));
    paused->stop();
    EXPECT_TRUE(*pausedReader.finished);
    EXPECT_TRUE(pausedReader.values->empty());
}

TEST_F(HistoricalSourceTest, FinishesEmptyWithoutDatesSymbolsOrData) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 3);
    provider->bars["IWM"] = minuteBars(newYork(1, 6, 10, 0), 3);
    provider->failing = {"QQQ"};
    struct Case {
        const char* name;
        MarketReplayRequest request;
    };
    auto noEnd = request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0));
    noEnd.endDate.reset();
    const Case cases[] = {
        {"no end date", noEnd},
        {"no symbols", request({}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0))},
        {"second of three fails", request({"SPY", "QQQ", "IWM"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0))},
        {"weekend", request({"SPY"}, newYork(1, 4, 9, 30), newYork(1, 5, 16, 0))},
    };
    for (const auto& c : cases) {
        auto s = source(false);
        Collector<SignalKit::MarketStateSnapshot> reader(s->snapshots(c.request));
        EXPECT_TRUE(*reader.finished) << c.name;
        EXPECT_TRUE(reader.values->empty()) << c.name;
    }
}

TEST_F(HistoricalSourceTest, APreparedReplayIsReleasedByEverySourceOverItAsASourceOverTheProviderReleasesIt) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 9, 28), 4);
    provider->bars["QQQ"] = minuteBars(newYork(1, 6, 9, 28), 4, 500);
    const auto whole = request({"QQQ", "SPY"}, newYork(1, 6, 9, 0), newYork(1, 6, 9, 31));
    const auto direct = drain(source(false)->snapshots(whole));
    ASSERT_EQ(direct.size(), 4u);

    const TestSnapshotBuilder builder;
    auto preparing = HistoricalMarketDataSource::prepare(*provider, builder, whole, SignalKit::StrategyConfig{});
    const auto prepared = Concurrency::waitFor(std::move(preparing), std::chrono::seconds(10));
    ASSERT_TRUE(prepared && *prepared);
    const auto shared = std::make_shared<const HistoricalMarketDataSource::Replay>(std::move(**prepared));
    provider->asked.clear();
    for (int run = 0; run < 2; ++run) {
        HistoricalMarketDataSource s(shared, std::make_shared<InstantReplayClock>());
        EXPECT_EQ(drain(s.snapshots(whole)), direct) << run;
    }
    EXPECT_TRUE(provider->asked.empty());
    EXPECT_EQ(shared->size(), 4u); // copied out, never moved

    // The request's dates still bound what is released, and without them
    // nothing is.
    HistoricalMarketDataSource narrower(shared, std::make_shared<InstantReplayClock>());
    EXPECT_EQ(labels(drain(narrower.snapshots(request({"QQQ", "SPY"}, newYork(1, 6, 9, 31), newYork(1, 6, 9, 31))))),
              (std::vector<std::string>{"QQQ@571", "SPY@571"}));
    auto noEnd = whole;
    noEnd.endDate.reset();
    HistoricalMarketDataSource undated(shared, std::make_shared<InstantReplayClock>());
    EXPECT_TRUE(drain(undated.snapshots(noEnd)).empty());

    // A prepared source is paced and stepped as the other.
    HistoricalMarketDataSource stepped(shared, std::make_shared<InstantReplayClock>());
    Collector<SignalKit::MarketStateSnapshot> reader(stepped.snapshots(
        request({"QQQ", "SPY"}, newYork(1, 6, 9, 0), newYork(1, 6, 9, 31), 0, true)));
    EXPECT_TRUE(reader.values->empty());
    stepped.step();
    EXPECT_EQ(reader.values->size(), 1u);
}

TEST_F(HistoricalSourceTest, APreparedReplayKeepsOnlyAFewSnapshotsAheadOfTheReader) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 40);
    const auto whole = request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0));
    const TestSnapshotBuilder builder;
    auto preparing = HistoricalMarketDataSource::prepare(*provider, builder, whole, SignalKit::StrategyConfig{});
    const auto prepared = Concurrency::waitFor(std::move(preparing), std::chrono::seconds(10));
    ASSERT_TRUE(prepared && *prepared);
    HistoricalMarketDataSource s(std::make_shared<const HistoricalMarketDataSource::Replay>(std::move(**prepared)),
                                 std::make_shared<InstantReplayClock>());
    const auto stream = s.snapshots(whole);
    EXPECT_EQ(stream->bufferedCount(), 32u);
    std::vector<SignalKit::MarketStateSnapshot> taken;
    while (auto snapshot = stream->takeBuffered()) {
        taken.push_back(std::move(*snapshot));
    }
    // Taking the 32nd let the producer release the other 8 and finish.
    EXPECT_EQ(taken.size(), 40u);
    EXPECT_TRUE(stream->isClosed());
    EXPECT_EQ(labels(taken).back(), "SPY@639");
}

TEST_F(HistoricalSourceTest, PreparesNothingWithoutDatesOrWhenTheProviderFails) {
    provider->bars["SPY"] = minuteBars(newYork(1, 6, 10, 0), 3);
    provider->failing = {"QQQ"};
    auto noEnd = request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0));
    noEnd.endDate.reset();
    const TestSnapshotBuilder builder;
    for (const auto& r : {noEnd, request({"SPY", "QQQ"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0))}) {
        auto preparing = HistoricalMarketDataSource::prepare(*provider, builder, r, SignalKit::StrategyConfig{});
        const auto prepared = Concurrency::waitFor(std::move(preparing), std::chrono::seconds(10));
        ASSERT_TRUE(prepared);
        EXPECT_FALSE(*prepared);
    }
    auto preparing = HistoricalMarketDataSource::prepare(
        *provider, builder, request({"SPY"}, newYork(1, 6, 9, 30), newYork(1, 6, 16, 0)), SignalKit::StrategyConfig{});
    const auto prepared = Concurrency::waitFor(std::move(preparing), std::chrono::seconds(10));
    ASSERT_TRUE(prepared && *prepared);
    EXPECT_EQ(labels(**prepared), (std::vector<std::string>{"SPY@600", "SPY@601", "SPY@602"}));
}

} // namespace
} // namespace LiveSimKit
