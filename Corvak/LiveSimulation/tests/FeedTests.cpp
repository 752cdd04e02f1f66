// The studio's feeds: the recorded-quote source on a manual clock. (The
// mean-reversion section's quote stream runs against the fake broker in
// Feeds/tests/MRIStreamingAdapterTests.cpp.)
#include "Corvak/LiveSimulation/RecordedMarketDataSource.h"
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "LiveSimulationTestSupport.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/CancellationSource.h"

#include <gtest/gtest.h>

using namespace LiveSimulationTesting;
using namespace std::chrono_literals;
using LiveSimKit::MarketReplayRequest;
using SignalKit::MarketStateSnapshot;

namespace {

// A test puts any quotes it needs into `capture`, builds a source over them and reads the bars its
// stream releases. Only the paced source waits for `time` to be advanced; the other can be drained
// with the clock standing still.
class RecordedSourceTest : public ::testing::Test {
protected:
    std::unique_ptr<Corvak::RecordedMarketDataSource> source(bool paced) {
        std::shared_ptr<const LiveSimKit::ReplayClock> clock;
        if (paced) {
            clock = std::make_shared<LiveSimKit::PacedReplayClock>(time);
        } else {
            clock = std::make_shared<LiveSimKit::InstantReplayClock>();
        }
        return std::make_unique<Corvak::RecordedMarketDataSource>(
            capture.underlying, std::make_shared<LiveSimStudioKit::AppSnapshotBuilder>(), clock,
            SignalKit::StrategyConfig::defaultMVP());
    }

    // On the paced clock `speed` divides the time between bars: at 60, bars a minute apart come
    // one second apart. Tests on the instant clock pass 0.
    static MarketReplayRequest request(std::vector<std::string> symbols, Clock::Instant start, Clock::Instant end,
                                       double speed, bool stepMode = false) {
        MarketReplayRequest r;
        r.mode = LiveSimKit::MarketReplayMode::recorded;
        r.symbols = std::move(symbols);
        r.startDate = start;
        r.endDate = end;
        r.speed = speed;
        r.stepMode = stepMode;
        return r;
    }

    static std::vector<std::string> labels(const std::vector<MarketStateSnapshot>& snapshots) {
        std::vector<std::string> out;
        for (const auto& s : snapshots) {
            // Seconds after 9:30 on the day of the quotes, so a SPY bar stamped 9:31:40 reads
            // "SPY@100".
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(s.timestamp - newYork(3, 10, 9, 30));
            out.push_back(s.symbol + "@" + std::to_string(seconds.count()));
        }
        return out;
    }

    // The first paced bar, stamped 9:30, comes while this still reads 8:00: pacing counts the time
    // advanced, not the hour.
    Clock::ManualClock time{newYork(3, 10, 8, 0)};
    CaptureDatabase capture;
};

} // namespace

TEST_F(RecordedSourceTest, QuotesOfTheWindowBecomeBarsMergedByTime) {
    // Fifteen quotes 20 seconds apart run from 9:29:00 to 9:33:40. Counted from 0, the window
    // keeps 3 to 12: three in each of the minutes 9:30, 9:31 and 9:32, and the one at exactly
    // 9:33:00, whose bar at 180 shows that the end is included.
    capture.addQuotes("SPY", newYork(3, 10, 9, 29), 15, 20);
    capture.addQuotes("QQQ", newYork(3, 10, 9, 29), 15, 20, 400);
    auto s = source(false);
    const auto released = drain(s->snapshots(request({"QQQ", "SPY"}, newYork(3, 10, 9, 30), newYork(3, 10, 9, 33), 0)));
    // 9:29 is before the window; each bar is stamped with its last quote,
    // and at equal times the request's first symbol comes first.
    EXPECT_EQ(labels(released), (std::vector<std::string>{"QQQ@40", "SPY@40", "QQQ@100", "SPY@100", "QQQ@160",
                                                          "SPY@160", "QQQ@180", "SPY@180"}));
    ASSERT_FALSE(released.empty());
    // SPY's 9:30 bar, from quotes 3 to 5: it closes at 100 + 0.1 * 5, and its volume is the rise
    // of the day's running total, 1500 - 1300.
    EXPECT_NEAR(released[1].candleSeries.latest()->close, 100.5, 1e-9);
    EXPECT_EQ(released[1].candleSeries.latest()->volume, 200.0);
}

TEST_F(RecordedSourceTest, BarsArePacedOnTheClockAfterTheFirst) {
    capture.addQuotes("SPY", newYork(3, 10, 9, 30), 3, 60);
    auto s = source(true);
    Collector<MarketStateSnapshot> reader(s->snapshots(request({"SPY"}, newYork(3, 10, 9, 30), newYork(3, 10, 10, 0), 60)));
    // The first bar comes at once. The next is 60 recorded seconds later, 1000 ms at speed 60, so
    // 999 ms must release nothing.
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(999ms);
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(1ms);
    EXPECT_EQ(reader.values->size(), 2u);
    time.advance(1s);
    EXPECT_EQ(reader.values->size(), 3u);
    // The stream ends with its last bar, without waiting for the window's end at 10:00.
    EXPECT_TRUE(*reader.finished);
}

TEST_F(RecordedSourceTest, StepModeReleasesOneBarPerStepAndStopEndsAWaitingProducer) {
    capture.addQuotes("SPY", newYork(3, 10, 9, 30), 4, 60);
    auto s = source(false);
    Collector<MarketStateSnapshot> reader(
        s->snapshots(request({"SPY"}, newYork(3, 10, 9, 30), newYork(3, 10, 10, 0), 0, true)));
    // Step mode holds even the first bar, though the instant clock never waits.
    EXPECT_EQ(reader.values->size(), 0u);
    s->step();
    EXPECT_EQ(reader.values->size(), 1u);
    s->resume(); // one bar, then held again
    EXPECT_EQ(reader.values->size(), 2u);
    EXPECT_TRUE(s->isPaused());
    s->stop();
    EXPECT_TRUE(*reader.finished);
    EXPECT_EQ(reader.values->size(), 2u);
}

TEST_F(RecordedSourceTest, PauseHoldsTheNextBarAndAStepDoesNotReleaseIt) {
    capture.addQuotes("SPY", newYork(3, 10, 9, 30), 3, 60);
    auto s = source(false);
    s->pause();
    Collector<MarketStateSnapshot> reader(s->snapshots(request({"SPY"}, newYork(3, 10, 9, 30), newYork(3, 10, 10, 0), 0)));
    EXPECT_EQ(reader.values->size(), 0u);
    s->step();
    // Outside step mode a step leaves the pause in place; resume lifts it and all three bars
    // follow.
    EXPECT_EQ(reader.values->size(), 0u);
    s->resume();
    EXPECT_EQ(reader.values->size(), 3u);
}

TEST_F(RecordedSourceTest, AWindowWithoutQuotesOrDatesFinishesEmpty) {
    auto s = source(false);
    EXPECT_TRUE(drain(s->snapshots(request({"SPY"}, newYork(3, 10, 9, 30), newYork(3, 10, 10, 0), 0))).empty());
    auto missing = request({"SPY"}, newYork(3, 10, 9, 30), newYork(3, 10, 10, 0), 0);
    // A request without an end date must still finish its stream, with no bars.
    missing.endDate.reset();
    auto t = source(false);
    EXPECT_TRUE(drain(t->snapshots(missing)).empty());
}
