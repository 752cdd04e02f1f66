// A recorded session replayed with the day's bars before its recording, and
// which run the studio's chart belongs to.
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "LiveSimStudioKit/ChartOrigin.h"
#include "LiveSimStudioKit/RecordedSessionOpening.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

using namespace LiveSimStudioKit;
using StudioFixtures::calendar;
using StudioFixtures::candle;
using StudioFixtures::ny;

namespace {

using namespace std::chrono_literals;

std::vector<Clock::Instant> barTimes(const std::vector<SignalKit::Candle>& bars) {
    std::vector<Clock::Instant> out;
    for (const auto& bar : bars) {
        out.push_back(bar.timestamp);
    }
    return out;
}

// One-minute bars from `first`, each its own flat price.
std::vector<SignalKit::Candle> flatBars(Clock::Instant first, const std::vector<double>& prices, double volume = 1000) {
    std::vector<SignalKit::Candle> bars;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const double p = prices[i];
        bars.push_back(candle(first + std::chrono::minutes(i), p, p, p, p, volume));
    }
    return bars;
}

OptionsDataKit::Uuid captureID(int n) {
    return *OptionsDataKit::Uuid::fromString("00000000-0000-0000-0000-00000000000" + std::to_string(n));
}

} // namespace

TEST(RecordedSessionOpening, TheGapRunsFromTheOpenToTheRecordingOnTradingDaysOnly) {
    struct Case {
        const char* name;
        Clock::Instant recordingStart;
        std::optional<OpeningGap> expected;
    };
    // Thursday 12 June 2025 traded; Saturday 14 June did not; 3 July 2025 closed early.
    const Case cases[] = {
        {"after the open", ny(2025, 6, 12, 10, 12) + 30s, OpeningGap{ny(2025, 6, 12, 9, 30), ny(2025, 6, 12, 10, 12) + 30s}},
        {"at the open", ny(2025, 6, 12, 9, 30), std::nullopt},
        {"before the open", ny(2025, 6, 12, 9, 0), std::nullopt},
        {"after the close: the whole session", ny(2025, 6, 12, 17, 0), OpeningGap{ny(2025, 6, 12, 9, 30), ny(2025, 6, 12, 16, 0)}},
        {"after an early close", ny(2025, 7, 3, 14, 0), OpeningGap{ny(2025, 7, 3, 9, 30), ny(2025, 7, 3, 13, 0)}},
        {"a weekend", ny(2025, 6, 14, 11, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openingGap(c.recordingStart, calendar()), c.expected) << c.name;
    }
}

TEST(RecordedSessionOpening, OnlyBarsOfTheGapThatEndBeforeTheFirstRecordedBarAreKept) {
    const auto day = StudioFixtures::dayOf(2025, 6, 12);
    // Fetched with the day before and the whole day, out of order at the end.
    auto fetched = StudioFixtures::sessionBars(StudioFixtures::dayOf(2025, 6, 11), 500, 390);
    const auto today = StudioFixtures::sessionBars(day, 530, 390, true);
    fetched.insert(fetched.end(), today.rbegin(), today.rend());
    struct Case {
        const char* name;
        Clock::Instant recordingStart;
        SignalKit::Timeframe timeframe;
        std::size_t count;
        Clock::Instant last;
    };
    // A 1-minute recording from 10:12:30 starts with its 10:12 bar, so the
    // 10:11 bar is the last fetched one; a 5-minute one starts in the 10:10
    // bucket, so the 10:05 bar ends at its start and the 10:06 to 10:09 bars
    // would overlap it; a 15-minute one starts with its 10:00 bar.
    const Case cases[] = {
        {"1m, mid-minute", ny(2025, 6, 12, 10, 12) + 30s, SignalKit::Timeframe::m1, 42, ny(2025, 6, 12, 10, 11)},
        {"1m, on the minute", ny(2025, 6, 12, 10, 12), SignalKit::Timeframe::m1, 42, ny(2025, 6, 12, 10, 11)},
        {"5m", ny(2025, 6, 12, 10, 12) + 30s, SignalKit::Timeframe::m5, 36, ny(2025, 6, 12, 10, 5)},
        {"15m", ny(2025, 6, 12, 10, 12) + 30s, SignalKit::Timeframe::m15, 16, ny(2025, 6, 12, 9, 45)},
    };
    for (const auto& c : cases) {
        const auto gap = openingGap(c.recordingStart, calendar());
        ASSERT_TRUE(gap) << c.name;
        const auto kept = openingBarsBefore(fetched, *gap, c.timeframe, calendar());
        ASSERT_EQ(kept.size(), c.count) << c.name;
        EXPECT_EQ(kept.front().timestamp, ny(2025, 6, 12, 9, 30)) << c.name << ": premarket and the day before left out";
        EXPECT_EQ(kept.back().timestamp, c.last) << c.name;
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                                   [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; }))
            << c.name;
    }
}

TEST(RecordedSessionOpening, SessionLevelsOfARecordingCountFromTheOpenOnceItsEarlierBarsLeadIt) {
    // The day opens with a spike to 497 on heavy volume; the recording starts
    // at 10:00 and never trades above 495.
    const auto open = ny(2025, 6, 12, 9, 30);
    const auto opening = flatBars(open, {496.0, 497.0, 496.5, 496.0, 495.8, 495.5}, 5000);
    const auto recorded = flatBars(ny(2025, 6, 12, 10, 0), {494.0, 494.5, 495.0, 494.2}, 1000);
    const auto config = SignalKit::StrategyConfig::defaultMVP();
    const AppSnapshotBuilder builder;

    const auto alone = builder.buildSnapshot("SPY", SignalKit::Timeframe::m1, recorded, config);
    const auto joined =
        builder.buildSnapshot("SPY", SignalKit::Timeframe::m1, withOpeningBars(opening, recorded), config);
    ASSERT_EQ(joined.size(), opening.size() + recorded.size());
    const auto& last = joined.back();
    EXPECT_EQ(last.timestamp, recorded.back().timestamp);
    EXPECT_DOUBLE_EQ(last.orh, 497.0) << "the opening range holds the open's spike";
    EXPECT_DOUBLE_EQ(last.orl, 495.5);
    // Volume-weighted over the whole session: 30,000 shares near 496 and
    // 4,000 near 494.4 put the VWAP well above the recording's own.
    double value = 0;
    double volume = 0;
    for (const auto* bars : {&opening, &recorded}) {
        for (const auto& bar : *bars) {
            value += bar.close * bar.volume;
            volume += bar.volume;
        }
    }
    EXPECT_NEAR(last.vwap, value / volume, 1e-9);
    EXPECT_LT(alone.back().vwap, 495.0);
    EXPECT_DOUBLE_EQ(alone.back().orh, 495.0) << "the recording alone measures from its first quote";
    EXPECT_EQ(barTimes(withOpeningBars({}, recorded)), barTimes(recorded));
}

TEST(ChartOrigin, TheChartBelongsToTheModeAndRecordingThatDrewIt) {
    using LiveSimKit::LiveSimMode;
    const auto a = captureID(1);
    const auto b = captureID(2);
    struct Case {
        const char* name;
        std::optional<ChartOrigin> origin;
        LiveSimMode mode;
        std::optional<OptionsDataKit::Uuid> selected;
        bool matches;
    };
    const Case cases[] = {
        {"nothing drawn", std::nullopt, LiveSimMode::recorded, a, true},
        {"the same historical mode", chartOriginOf(LiveSimMode::historical, a), LiveSimMode::historical, b, true},
        {"a historical chart under Recorded", chartOriginOf(LiveSimMode::historical, std::nullopt), LiveSimMode::recorded, a,
         false},
        {"the recording that drew it", chartOriginOf(LiveSimMode::recorded, a), LiveSimMode::recorded, a, true},
        {"another recording chosen", chartOriginOf(LiveSimMode::recorded, a), LiveSimMode::recorded, b, false},
        {"no recording chosen", chartOriginOf(LiveSimMode::recorded, a), LiveSimMode::recorded, std::nullopt, false},
        {"a recorded chart under Live", chartOriginOf(LiveSimMode::recorded, a), LiveSimMode::forward, a, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chartMatchesSelection(c.origin, c.mode, c.selected), c.matches) << c.name;
    }
}
