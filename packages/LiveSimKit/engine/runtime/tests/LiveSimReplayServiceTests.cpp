// Replaying stored sessions on a manual clock: paced by the events' gaps,
// stepped, stopped, and empty.
#include "RuntimeFixtures.h"

#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace std::chrono_literals;
using namespace TestSupport;

class ReplayServiceTest : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(2, 3, 18, 0)};
    std::shared_ptr<InMemorySessionStore> store = std::make_shared<InMemorySessionStore>();
    LiveSimReplayService service{store, time};
    LiveSimSession session;

    void SetUp() override { session.id = SignalKit::SequentialUuidSource(77).next(); }

    void storeEvents(const std::vector<Clock::Instant>& times) {
        std::vector<SimEvent> events;
        for (std::size_t i = 0; i < times.size(); ++i) {
            SimEvent event;
            event.id = SignalKit::SequentialUuidSource(i + 1).next();
            event.sessionID = session.id;
            event.kind = SimEventKind::annotation;
            event.seq = static_cast<std::int64_t>(i + 1);
            event.timestamp = times[i];
            events.push_back(event);
        }
        ASSERT_TRUE(store->saveEvents(events));
    }
};

TEST_F(ReplayServiceTest, PacedReplayWaitsTheScaledGapBeforeEachEvent) {
    storeEvents({newYork(2, 3, 9, 30), newYork(2, 3, 9, 31), newYork(2, 3, 9, 31)});
    Collector<SimEvent> reader(service.replay(session, 60));
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(999ms);
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(1ms);
    EXPECT_EQ(reader.values->size(), 3u);
    EXPECT_TRUE(*reader.finished);
    EXPECT_EQ(reader.values->back().seq, 3);
}

TEST_F(ReplayServiceTest, TinySpeedIsHeldAtTheSmallestDivisor) {
    storeEvents({newYork(2, 3, 9, 30, 0), newYork(2, 3, 9, 30, 1)});
    Collector<SimEvent> reader(service.replay(session, 0.00001));
    time.advance(9'999s);
    EXPECT_EQ(reader.values->size(), 1u);
    time.advance(1s);
    EXPECT_EQ(reader.values->size(), 2u);
}

TEST_F(ReplayServiceTest, StepModeDeliversOnePerStepAndEndsAfterTheLast) {
    storeEvents({newYork(2, 3, 9, 30), newYork(2, 3, 9, 31), newYork(2, 3, 9, 32)});
    Collector<SimEvent> reader(service.replay(session, 0));
    EXPECT_TRUE(reader.values->empty());
    for (int i = 0; i < 3; ++i) {
        service.step();
    }
    EXPECT_EQ(reader.values->size(), 3u);
    EXPECT_FALSE(*reader.finished);
    service.step();
    EXPECT_TRUE(*reader.finished);
}

TEST_F(ReplayServiceTest, StepDuringPacedReplayDeliversNothing) {
    storeEvents({newYork(2, 3, 9, 30), newYork(2, 3, 9, 31)});
    Collector<SimEvent> reader(service.replay(session, 1));
    service.step();
    EXPECT_EQ(reader.values->size(), 1u);
}

TEST_F(ReplayServiceTest, StopEndsThePacedReplayAtOnce) {
    storeEvents({newYork(2, 3, 9, 30), newYork(2, 3, 9, 31), newYork(2, 3, 9, 32)});
    Collector<SimEvent> reader(service.replay(session, 1));
    service.stop();
    EXPECT_TRUE(*reader.finished);
    time.advance(5min);
    EXPECT_EQ(reader.values->size(), 1u);
    EXPECT_FALSE(service.isReplaying());
}

TEST_F(ReplayServiceTest, SessionWithoutEventsEndsAtOnce) {
    Collector<SimEvent> reader(service.replay(session, 1));
    EXPECT_TRUE(*reader.finished);
    EXPECT_TRUE(reader.values->empty());
}

TEST_F(ReplayServiceTest, ANewReplayEndsTheEarlierOneCompletely) {
    storeEvents({newYork(2, 3, 9, 30), newYork(2, 3, 9, 31)});
    Collector<SimEvent> first(service.replay(session, 1));
    Collector<SimEvent> second(service.replay(session, 0));
    EXPECT_TRUE(*first.finished);
    time.advance(5min); // the earlier playback delivers nothing more anywhere
    EXPECT_EQ(first.values->size(), 1u);
    EXPECT_TRUE(second.values->empty());
    service.step();
    EXPECT_EQ(second.values->size(), 1u);
}

} // namespace
} // namespace LiveSimKit
