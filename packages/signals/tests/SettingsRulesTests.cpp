// The rules the settings carry beyond their values: preferred days to expiry
// by weekday in a given zone, premium exits on a tracked position, and the
// regime tracker's classification, confirmation and gate.
#include "Fixtures.h"

#include "signals/config/PremiumExitPosition.h"
#include "signals/regime/RegimeTracker.h"
#include "signals/time/MarketTimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;
using std::chrono::minutes;

TEST(DTEPolicyTests, DefaultPolicyPrefersByNewYorkWeekday) {
    const auto zone = MarketTimeZone::newYork();
    const auto& policy = DTEPolicy::defaultMVP();
    // day0 is Wednesday 2024-06-12; noon New York is 16:00 UTC.
    EXPECT_EQ(policy.preferredDTEs(at(16 * 60, 1), zone, false), (std::set<std::int32_t>{1}));
    // Day 2 is Friday the 14th and day 5 is Monday the 17th. Noon in New York keeps both the UTC
    // and the local date on the same weekday.
    EXPECT_EQ(policy.preferredDTEs(at(16 * 60, 2), zone, false), (std::set<std::int32_t>{7}));
    EXPECT_EQ(policy.preferredDTEs(at(16 * 60, 5), zone, false), (std::set<std::int32_t>{1, 2, 3}));
}

// Allowing zero days only keeps a zero that the table already lists; the flag is a filter applied
// to the weekday's set.
TEST(DTEPolicyTests, ZeroIsRemovedUnlessAllowedAndAMissingWeekdayPrefersNothing) {
    DTEPolicy policy;
    policy.preferredDTEByWeekday = {{5, {0, 1}}};
    EXPECT_EQ(policy.preferredDTEs(5, true), (std::set<std::int32_t>{0, 1}));
    EXPECT_EQ(policy.preferredDTEs(5, false), (std::set<std::int32_t>{1}));
    // A weekday without an entry gives an empty set, so callers must be ready for no preference at
    // all.
    EXPECT_TRUE(policy.preferredDTEs(7, true).empty());
}

TEST(DTEPolicyTests, TheWeekdayFollowsTheZoneGiven) {
    // Friday 01:30 UTC is still Thursday evening in New York.
    const auto instant = at(90, 2);
    const auto& policy = DTEPolicy::defaultMVP();
    // The same instant gives Friday's set in UTC and Thursday's in New York, so passing the wrong
    // zone shifts the preference by a day around midnight.
    EXPECT_EQ(policy.preferredDTEs(instant, MarketTimeZone::utc(), false), (std::set<std::int32_t>{7}));
    EXPECT_EQ(policy.preferredDTEs(instant, MarketTimeZone::newYork(), false), (std::set<std::int32_t>{1}));
}

TEST(MarketTimeZoneTests, NewYorkFollowsDaylightSavingAndResolvesGapsAndRepeats) {
    const auto zone = MarketTimeZone::newYork();
    // Stops the test here if the zone could not be loaded, since every offset checked below would
    // then belong to the fallback.
    ASSERT_FALSE(zone.isFallback()) << "the system time-zone database has no America/New_York";
    EXPECT_EQ(zone.name(), "America/New_York");
    // Summer: UTC-4; winter: UTC-5.
    EXPECT_EQ(zone.toLocal(at(14 * 60)).time_since_epoch(), (at(10 * 60)).time_since_epoch());
    const auto january = Clock::fromEpochMilliseconds(1'704'067'200'000); // 2024-01-01 00:00 UTC
    // Local times and instants are different clock types, so their counts since the epoch are
    // compared. A local count reads as the wall-clock time, here five hours less than the UTC one.
    EXPECT_EQ(zone.toLocal(january).time_since_epoch(), (january - std::chrono::hours(5)).time_since_epoch());
    // 2024-03-10 02:30 does not exist: the end of the gap, 07:00 UTC.
    const auto springLocal = LocalTime{std::chrono::sys_days(std::chrono::year(2024) / 3 / 10).time_since_epoch() +
                                       std::chrono::minutes(150)};
    // The result is the moment the clocks jump, 03:00 local. Applying the winter offset to 02:30
    // would instead give 07:30 UTC, half an hour later.
    EXPECT_EQ(zone.toInstant(springLocal), Clock::fromEpochMilliseconds(1'710'054'000'000));
    // 2024-11-03 01:30 happens twice: the earlier, 05:30 UTC.
    const auto fallLocal =
        LocalTime{std::chrono::sys_days(std::chrono::year(2024) / 11 / 3).time_since_epoch() + std::chrono::minutes(90)};
    // The second 01:30, after the clocks go back, would be 06:30 UTC.
    EXPECT_EQ(zone.toInstant(fallLocal), Clock::fromEpochMilliseconds(1'730'611'800'000));
    // An unknown name gives an empty result instead of quietly turning into another zone.
    EXPECT_FALSE(MarketTimeZone::named("Mars/Olympus").has_value());
    // -330 minutes is five and a half hours, and the sign is written once, in front of the hours.
    EXPECT_EQ(MarketTimeZone::fixedOffset(std::chrono::minutes(-330)).name(), "UTC-5:30");
}

TEST(PremiumExitPositionTests, DefaultStopTrailAndTheirLevels) {
    const auto& config = PremiumExitConfig::defaultMVP();
    auto position = PremiumExitPosition::open(1.00, at(0));
    // The stop level is 35% under the 1.00 entry. 0.66 is still above it, and a premium equal to
    // 0.65 already exits.
    EXPECT_FALSE(position.evaluate(config, 0.66, at(1)).has_value());
    EXPECT_EQ(position.evaluate(config, 0.65, at(2)), PremiumExitReason::premiumStop);

    // Each evaluate call may update the position, so a used one is replaced before the trail is
    // examined.
    position = PremiumExitPosition::open(1.00, at(0));
    EXPECT_FALSE(position.evaluate(config, 1.20, at(1)).has_value());
    EXPECT_TRUE(position.trailArmed);
    // The trail lies 20% under the best premium seen: 1.20 * 0.8 = 0.96.
    EXPECT_DOUBLE_EQ(position.trailLevel, 0.96);
    EXPECT_FALSE(position.evaluate(config, 1.00, at(2)).has_value());
    // The fall to 1.00 does not pull the level down, because it follows the peak and not the
    // latest premium.
    EXPECT_DOUBLE_EQ(position.trailLevel, 0.96);
    // Touching the level is enough to exit. The reason is the trail even though 0.96 is below the
    // entry price.
    EXPECT_EQ(position.evaluate(config, 0.96, at(3)), PremiumExitReason::trailingStop);
}

// This preset allows 20 minutes without an armed trail and 30 with one.
TEST(PremiumExitPositionTests, HoldingLimitsDependOnWhetherTheTrailArmed) {
    const auto& config = PremiumExitConfig::v15Champion();
    auto unarmed = PremiumExitPosition::open(1.00, at(0));
    // 19 minutes and 59 seconds still counts as 19 whole minutes, so the limit of 20 is not yet
    // reached.
    EXPECT_FALSE(unarmed.evaluate(config, 1.05, at(19) + std::chrono::seconds(59)).has_value());
    EXPECT_EQ(unarmed.evaluate(config, 1.05, at(20)), PremiumExitReason::holdingTime);

    auto armed = PremiumExitPosition::open(1.00, at(0));
    EXPECT_FALSE(armed.evaluate(config, 1.30, at(5)).has_value());
    // The earlier 1.30 armed the trail, so minute 29 is allowed although it is past the shorter
    // limit. The premium stays at 1.25, above the trail, to leave time as the one reason to exit.
    EXPECT_FALSE(armed.evaluate(config, 1.25, at(29)).has_value());
    EXPECT_EQ(armed.evaluate(config, 1.25, at(30)), PremiumExitReason::holdingTime);
}

TEST(PremiumExitPositionTests, MinutesHeldAreCutTowardZeroOnBothSidesOfTheEntry) {
    PremiumExitRules rules;
    // A wide stop and a far activation keep the price rules quiet: the premium stays at the 1.00
    // entry throughout, so the holding limit alone decides.
    rules.premiumStopPct = 0.5;
    rules.premiumTrailActivation = 10;
    struct Case {
        std::chrono::seconds sinceEntry;
        std::int64_t limit;
        std::int64_t minutesHeld;
        bool exits;
    };
    // An exit needs minutes held to be at least the limit. At -30 seconds the cut gives 0, which
    // meets a limit of 0; rounding down would give -1 and hold. At -90 seconds the cut gives -1,
    // which meets a limit of -1 but not 0.
    const Case cases[] = {
        {std::chrono::seconds(59), 1, 0, false}, {std::chrono::seconds(60), 1, 1, true},
        {std::chrono::seconds(0), 0, 0, true},   {std::chrono::seconds(-30), 0, 0, true},
        {std::chrono::seconds(-90), 0, -1, false}, {std::chrono::seconds(-90), -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sinceEntry.count());
        rules.maxHoldMinutes = c.limit;
        auto position = PremiumExitPosition::open(1.00, at(600));
        const auto now = at(600) + c.sinceEntry;
        EXPECT_EQ(position.minutesHeld(now), c.minutesHeld);
        EXPECT_EQ(position.evaluate(rules, 1.00, now).has_value(), c.exits);
    }
}

TEST(PremiumExitPositionTests, TheConfigsExitFieldsBecomeTheRulesUnchanged) {
    auto config = PremiumExitConfig::v15Champion();
    // 17 differs from the preset's own 20, so the check below shows that the changed field is
    // really copied.
    config.maxHoldNoTrail = 17;
    config.maxHoldIfTrailing.reset();
    const auto rules = PremiumExitRules::of(config);
    EXPECT_EQ(rules.premiumStopPct, config.premiumStopPct);
    EXPECT_EQ(rules.premiumTrailPct, config.premiumTrailPct);
    EXPECT_EQ(rules.premiumTrailActivation, config.premiumTrailActivation);
    EXPECT_EQ(rules.maxHoldMinutes, config.maxHoldMinutes);
    EXPECT_EQ(rules.maxHoldNoTrail, std::optional<std::int64_t>(17));
    // An absent limit stays absent; it does not become zero, which would exit at once.
    EXPECT_FALSE(rules.maxHoldIfTrailing.has_value());
}

// The defaults form the shape of an uptrend: close 101 over ema20 100.5 over ema50 100, with the
// VWAP at 100. The slope then decides, unless a test changes another value. All these bars carry
// the same minute.
MarketStateSnapshot regimeBar(double slope, double close = 101, std::optional<double> ema20 = 100.5,
                              std::optional<double> ema50 = 100) {
    auto snapshot = snapshotOver({flat(at(600), close)}, 100);
    snapshot.vwapSlope = slope;
    snapshot.ema20 = ema20;
    snapshot.ema50 = ema50;
    return snapshot;
}

TEST(RegimeTrackerTests, ClassifiesWithStrictComparisonsAndAbsentAveragesAsTheClose) {
    const auto& config = RegimeRoutingConfig::defaultMVP();
    auto shifted = config;
    // The threshold's size is what counts, not its sign. Taken as signed, a slope of 0.01 would
    // lie well above -0.01 and pass; here it equals the limit and stays a range, while 0.011 is a
    // trend.
    shifted.minAbsoluteVWAPSlope = -0.01;
    struct Case {
        MarketStateSnapshot snapshot;
        RegimeRoutingConfig config;
        MarketRegime expected;
    };
    // A trend needs the slope, the close and the averages to agree, and whatever fails ends as
    // range. With both averages absent they equal the close, and a strict comparison of equal
    // values fails. A NaN slope fails its comparison in the same way.
    const Case cases[] = {
        {regimeBar(0.02), config, MarketRegime::trendUp},
        {regimeBar(-0.02, 99, 99.5, 100), config, MarketRegime::trendDown},
        {regimeBar(0.0), config, MarketRegime::range},
        {regimeBar(0.01), shifted, MarketRegime::range},
        {regimeBar(0.011), shifted, MarketRegime::trendUp},
        {regimeBar(0.02, 99), config, MarketRegime::range},
        {regimeBar(0.02, 101, std::nullopt, std::nullopt), config, MarketRegime::range},
        {regimeBar(std::nan("")), config, MarketRegime::range},
        {snapshotOver({}), config, MarketRegime::range},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(classifyRegime(cases[i].snapshot, cases[i].config), cases[i].expected) << "case " << i;
    }
}

TEST(RegimeTrackerTests, ConfirmsAChangeAfterTheConfiguredStreak) {
    const auto up = regimeBar(0.02);
    const auto flatBar = regimeBar(0.0);
    auto config = RegimeRoutingConfig::defaultMVP();
    RegimeTracker tracker;
    std::vector<MarketRegime> seen;
    // The default needs three bars in a row. The flat bar clears the first two, so the count
    // starts again and the trend is reported on the sixth. Until then the tracker keeps its
    // starting regime, range.
    for (const auto* bar : {&up, &up, &flatBar, &up, &up, &up}) {
        seen.push_back(tracker.update(*bar, config));
    }
    EXPECT_EQ(seen, (std::vector<MarketRegime>{MarketRegime::range, MarketRegime::range, MarketRegime::range,
                                               MarketRegime::range, MarketRegime::range, MarketRegime::trendUp}));

    // Zero behaves like one: a single bar confirms, and the return to range is just as quick.
    for (const int bars : {0, 1}) {
        config.trendConfirmationBars = bars;
        RegimeTracker immediate;
        EXPECT_EQ(immediate.update(up, config), MarketRegime::trendUp);
        EXPECT_EQ(immediate.update(flatBar, config), MarketRegime::range);
    }
}

TEST(RegimeTrackerTests, EmptySeriesCountsTowardTheRangeStreak) {
    RegimeTracker tracker;
    // Two up bars are already counted, so the checks can show that a bar without candles breaks
    // that run instead of being skipped.
    tracker.upStreak = 2;
    EXPECT_EQ(tracker.update(snapshotOver({}), RegimeRoutingConfig::defaultMVP()), MarketRegime::range);
    EXPECT_EQ(tracker.rangeStreak, 1);
    EXPECT_EQ(tracker.upStreak, 0);
}

TEST(RegimeTrackerTests, LiveUpdatesCountASnapshotTimeOnlyOnce) {
    auto config = RegimeRoutingConfig::defaultMVP();
    config.trendConfirmationBars = 2;
    RegimeTracker tracker;
    const auto up = regimeBar(0.02);
    EXPECT_EQ(tracker.updateOnce(up, config), MarketRegime::range);
    // The second call has the same timestamp and is not counted. Had it been, the streak of two
    // would be complete and this would return trendUp.
    EXPECT_EQ(tracker.updateOnce(up, config), MarketRegime::range);
    EXPECT_EQ(tracker.upStreak, 1);
    auto next = up;
    next.timestamp = up.timestamp + minutes(1);
    EXPECT_EQ(tracker.updateOnce(next, config), MarketRegime::trendUp);
}

// Mean-reversion trades against the trend are blocked by default, but a breakout long in a
// downtrend passes until its own flag is cleared. Each flag governs one pairing of strategy and
// side.
TEST(RegimeTrackerTests, TheGateBlocksOnlyConfiguredCounterTrendSignals) {
    auto config = RegimeRoutingConfig::defaultMVP();
    using S = StrategyType;
    using T = TradeSide;
    EXPECT_FALSE(regimeAllows(config, MarketRegime::trendDown, S::meanReversion, T::long_));
    EXPECT_FALSE(regimeAllows(config, MarketRegime::trendUp, S::meanReversion, T::short_));
    EXPECT_TRUE(regimeAllows(config, MarketRegime::trendUp, S::meanReversion, T::long_));
    EXPECT_TRUE(regimeAllows(config, MarketRegime::trendDown, S::breakoutAcceptance, T::long_));
    EXPECT_TRUE(regimeAllows(config, MarketRegime::range, S::meanReversion, T::long_));
    config.allowBreakoutLongInDowntrend = false;
    EXPECT_FALSE(regimeAllows(config, MarketRegime::trendDown, S::breakoutAcceptance, T::long_));
    config.allowMeanReversionLongInDowntrend = true;
    EXPECT_TRUE(regimeAllows(config, MarketRegime::trendDown, S::meanReversion, T::long_));

    config = RegimeRoutingConfig::defaultMVP();
    // With routing off, update reports range without touching the streaks, and the gate lets
    // through the very long that the defaults refused above.
    config.enabled = false;
    RegimeTracker tracker;
    EXPECT_EQ(tracker.update(regimeBar(0.02), config), MarketRegime::range);
    EXPECT_EQ(tracker, RegimeTracker{});
    EXPECT_TRUE(regimeAllows(config, MarketRegime::trendDown, S::meanReversion, T::long_));
}

} // namespace
