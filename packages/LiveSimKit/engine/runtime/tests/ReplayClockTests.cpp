// Replay clocks on a manual clock, and the small values of the engine's
// contracts.
#include "LiveSimKit/engine/HistoricalDataError.h"
#include "LiveSimKit/engine/OptionQuote.h"
#include "LiveSimKit/engine/runtime/ReplayClock.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/CancellationSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LiveSimKit {
namespace {

using namespace std::chrono_literals;

// Checks how long a replay pauses between two bars and when that pause ends. The wait length is
// tested first as a plain calculation, then inside coroutines that set a flag after their wait.
// QCoro tasks start running as soon as they are called, so each test can hold a suspended task,
// move the manual time or cancel, and read the flag on the next line without real time passing.
const Clock::Instant t0 = Clock::fromEpochMilliseconds(1'736'000'000'000);

TEST(PacedReplayClock, WaitIsTheGapOverTheSpeedOrNothing) {
    struct Case {
        const char* name;
        Clock::Duration gap;
        double speed;
        Clock::Duration wait;
    };
    // The 300 s gap at speed 10 gives 300 / 10 = 30 s. A gap of 1 us at speed 1e7 is a
    // ten-thousandth of a nanosecond and becomes zero, while 3600 s at speed 1e-9 would be 3.6e12
    // s and stops at 24 h.
    const Case cases[] = {
        {"equal times", 0s, 1, 0s},
        {"to before from", -60s, 1, 0s},
        {"speed 0", 60s, 0, 0s},
        {"negative speed", 60s, -2, 0s},
        {"NaN speed", 60s, std::nan(""), 0s},
        {"300 s at speed 10", 300s, 10, 30s},
        {"one-minute bars at speed 60", 60s, 60, 1s},
        {"under a nanosecond", 1us, 1e7, 0s},
        {"capped at a day", 3600s, 1e-9, 24h},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PacedReplayClock::waitFor(t0, t0 + c.gap, c.speed), c.wait) << c.name;
    }
}

TEST(PacedReplayClock, SleepsOnItsTimeSourceAndEndsEarlyWhenCancelled) {
    Clock::ManualClock time(t0);
    const PacedReplayClock clock(time);
    bool done = false;
    // The coroutine reaches its captures through this lambda object, so the lambda must outlive
    // the suspended tasks.
    auto wait = [&](Concurrency::CancellationToken token) -> QCoro::Task<> {
        co_await clock.waitBetweenBars(t0, t0 + 300s, 10, token);
        done = true;
    };
    auto first = wait({});
    // The wait is 30 s, so 29 s must leave it pending and the next second completes it.
    time.advance(29s);
    EXPECT_FALSE(done);
    time.advance(1s);
    EXPECT_TRUE(done);

    done = false;
    Concurrency::CancellationSource cancel;
    auto second = wait(cancel.token());
    // Just 1 s of the second 30 s wait has passed, so cancelling is what ends it.
    time.advance(1s);
    EXPECT_FALSE(done);
    cancel.cancel();
    EXPECT_TRUE(done);
}

TEST(InstantReplayClock, NeverWaits) {
    bool done = false;
    auto wait = [&]() -> QCoro::Task<> {
        const InstantReplayClock clock;
        co_await clock.waitBetweenBars(t0, t0 + 24h, 1);
        done = true;
    };
    auto task = wait();
    EXPECT_TRUE(done);
}

TEST(EngineContractValues, OptionQuoteAndHistoricalDataErrorTexts) {
    OptionQuote quote;
    quote.bid = 1.20;
    quote.ask = 1.30;
    // 1.20 and 1.30 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(quote.mid(), 1.25, 1e-12);
    EXPECT_NEAR(quote.spread(), 0.10, 1e-12);
    EXPECT_EQ(HistoricalDataError::noData("SPY").description(), "No historical data available for SPY");
    EXPECT_EQ(HistoricalDataError::apiError("timeout").description(), "API error: timeout");
    EXPECT_EQ(HistoricalDataError::invalidDateRange().description(), "Invalid date range specified");
    EXPECT_EQ(HistoricalDataError::rateLimited().description(), "Rate limited - please try again later");
}

} // namespace
} // namespace LiveSimKit
