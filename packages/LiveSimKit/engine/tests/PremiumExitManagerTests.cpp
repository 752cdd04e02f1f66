// The premium exit manager's stop, trail and holding limits, step by step on
// one tracker.
#include "LiveSimKit/engine/PremiumExitManager.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using Manager = PremiumExitManager;

const SignalKit::Uuid positionID = SignalKit::SequentialUuidSource(1).next();
const Clock::Instant entry = Clock::fromEpochMilliseconds(1'736'000'000'000);

// The parameters come as stop, activation, trail, while ExitConfig takes stop, trail, activation,
// so the two are swapped on purpose here. The default limit of 10,000 minutes is far beyond the
// times used, which keeps the holding limit out of tests about the stop and the trail.
Manager::ExitConfig config(double stop, double activation, double trail, std::int64_t maxHold = 10'000) {
    return Manager::ExitConfig{stop, trail, activation, maxHold, std::nullopt, std::nullopt};
}

// Negative seconds give a time before the entry, which the holding time cases use.
Clock::Instant after(std::int64_t seconds) {
    return entry + std::chrono::seconds(seconds);
}

TEST(PremiumExitManager, StopsAtTheEntryPremiumLessTheStopFraction) {
    Manager manager;
    manager.registerPosition(positionID, 2.0, entry, "SPY 250117C600");
    // An activation of 10 keeps the trail unarmed, so only the stop can act. Its level is 2.0 * (1
    // - 0.5) = 1.00, and reaching it exactly is enough: 1.01 holds, 1.00 exits.
    const auto cfg = config(0.5, 10, 0.25);
    EXPECT_FALSE(manager.evaluate(positionID, 1.01, after(1), cfg));
    const auto decision = manager.evaluate(positionID, 1.00, after(2), cfg);
    ASSERT_TRUE(decision);
    EXPECT_EQ(*decision, (Manager::ExitDecision{Manager::PremiumStop{1.00, 2.0}}));
    EXPECT_EQ(decision->reason(), "premium_stop");
}

TEST(PremiumExitManager, TrailArmsFollowsThePeakAndExitsAtItsLevel) {
    Manager manager;
    manager.registerPosition(positionID, 1.0, entry, "opt");
    // The trail arms at 1.0 * (1 + 0.5) = 1.50 and then sits a quarter below the peak: 1.125 at a
    // peak of 1.50 and 1.50 at a peak of 2.00. Touching the level exits, so 1.51 holds and 1.50
    // does not.
    const auto cfg = config(0.5, 0.5, 0.25);

    EXPECT_FALSE(manager.evaluate(positionID, 1.49, after(1), cfg));
    EXPECT_FALSE(manager.tracker(positionID)->premiumTrailActive);

    EXPECT_FALSE(manager.evaluate(positionID, 1.50, after(2), cfg));
    EXPECT_TRUE(manager.tracker(positionID)->premiumTrailActive);
    EXPECT_DOUBLE_EQ(manager.tracker(positionID)->premiumTrailLevel, 1.125);

    EXPECT_FALSE(manager.evaluate(positionID, 2.00, after(3), cfg));
    EXPECT_DOUBLE_EQ(manager.tracker(positionID)->premiumTrailLevel, 1.50);

    EXPECT_FALSE(manager.evaluate(positionID, 1.51, after(4), cfg));
    const auto decision = manager.evaluate(positionID, 1.50, after(5), cfg);
    ASSERT_TRUE(decision);
    EXPECT_EQ(*decision, (Manager::ExitDecision{Manager::PremiumTrail{1.50, 2.00, 1.50}}));
    EXPECT_EQ(decision->reason(), "premium_trail");
    // The level never falls, and the tracker stays after a decision.
    EXPECT_DOUBLE_EQ(manager.tracker(positionID)->premiumTrailLevel, 1.50);
}

TEST(PremiumExitManager, StopWinsOverTheTrailAndLeavesItUntouched) {
    Manager manager;
    manager.registerPosition(positionID, 1.0, entry, "opt");
    // A wide trail of 0.6 puts the level at 1.6 * 0.4 = 0.64, above the stop at 0.5. The later
    // premium of 0.5 meets both conditions, so the reason shows which one is checked first.
    const auto cfg = config(0.5, 0.5, 0.6);
    ASSERT_FALSE(manager.evaluate(positionID, 1.6, after(1), cfg)); // arms at 0.64
    const auto decision = manager.evaluate(positionID, 0.5, after(2), cfg);
    ASSERT_TRUE(decision);
    EXPECT_EQ(decision->reason(), "premium_stop");
}

TEST(PremiumExitManager, HoldingTimeCountsWholeMinutes) {
    struct Case {
        std::int64_t seconds;
        std::int64_t limit;
        std::optional<std::int64_t> expectedMinutes;
    };
    // Seconds are cut toward zero to whole minutes, and the limit is reached when minutes >=
    // limit. So 59 s is 0 and holds against 1, -30 s is 0 and exits at a limit of 0, and -90 s is
    // -1, which exits only at the limit of -1.
    const Case cases[] = {{59, 1, {}}, {60, 1, 1}, {0, 0, 0}, {-30, 0, 0}, {-90, 1, {}}, {-90, -1, -1}};
    for (const auto& c : cases) {
        Manager manager;
        manager.registerPosition(positionID, 1.0, entry, "opt");
        // A premium equal to the entry is above the stop at 0.5 and below the arming point at 2.0,
        // which leaves time as the only possible cause.
        const auto decision = manager.evaluate(positionID, 1.0, after(c.seconds), config(0.5, 1, 0.2, c.limit));
        ASSERT_EQ(decision.has_value(), c.expectedMinutes.has_value()) << c.seconds;
        if (decision) {
            EXPECT_EQ(*decision, Manager::ExitDecision{Manager::MaxHold{*c.expectedMinutes}}) << c.seconds;
            EXPECT_EQ(decision->reason(), "max_hold");
        }
    }
}

TEST(PremiumExitManager, ArmedAndUnarmedPositionsUseTheirOwnLimits) {
    auto cfg = config(0.5, 0.5, 0.25, 60);
    cfg.maxHoldIfTrailing = 120;
    Manager manager;
    manager.registerPosition(positionID, 1.0, entry, "opt");
    // The trail is not armed at the entry premium, so the shorter limit of 60 minutes applies and
    // is reached exactly.
    EXPECT_EQ(manager.evaluate(positionID, 1.0, after(60 * 60), cfg)->reason(), "max_hold");

    manager.registerPosition(positionID, 1.0, entry, "opt"); // fresh tracker
    EXPECT_FALSE(manager.tracker(positionID)->premiumTrailActive);
    // The premium of 1.6 arms the trail within this same call, and the longer limit already
    // counts: 60 minutes no longer exits. The trail level is 1.2, so the trail itself does not
    // exit either.
    EXPECT_FALSE(manager.evaluate(positionID, 1.6, after(60 * 60), cfg));
    EXPECT_FALSE(manager.evaluate(positionID, 1.6, after(119 * 60), cfg));
    const auto decision = manager.evaluate(positionID, 1.6, after(120 * 60), cfg);
    ASSERT_TRUE(decision);
    EXPECT_EQ(*decision, Manager::ExitDecision{Manager::MaxHold{120}});
    EXPECT_EQ(manager.tracker(positionID)->peakPremium, 1.6);
}

TEST(PremiumExitManager, UnknownIdsChangeNothing) {
    Manager manager;
    manager.registerPosition(positionID, 1.0, entry, "opt");
    const auto other = SignalKit::SequentialUuidSource(99).next();
    // A premium of 0.01 and a limit of 0 would end a tracked position at once, so the empty result
    // comes from the unknown id alone.
    EXPECT_FALSE(manager.evaluate(other, 0.01, after(1), config(0.5, 0.5, 0.2, 0)));
    EXPECT_EQ(manager.trackedCount(), 1u);
    EXPECT_FALSE(manager.removePosition(other));
    // Removal hands the tracker back to the caller, so its details can still be read once the
    // manager has let go of it.
    const auto removed = manager.removePosition(positionID);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->optionSymbol, "opt");
    EXPECT_EQ(manager.trackedCount(), 0u);
}

} // namespace
} // namespace LiveSimKit
