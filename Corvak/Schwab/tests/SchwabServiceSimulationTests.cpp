// The trading services' container's simulation stack over the shared session
// store, and without it when the store will not open.
#include "SchwabServiceContainerFixture.h"

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/service/LiveSimService.h"

namespace {

using namespace SchwabServiceContainerTesting;

TEST_F(SchwabServiceContainerTest, TheSimulationStackRunsOverTheSharedStoreAndOutlivesUsers) {
    auto service = container().liveSimService();
    ASSERT_NE(service, nullptr);
    ASSERT_NE(openedStore, nullptr);
    EXPECT_EQ(container().liveSimSessionStore(), openedStore);
    ASSERT_NE(container().liveSimRecorder(), nullptr);
    ASSERT_NE(container().liveSimReplayService(), nullptr);
    // The service writes through the container's recorder into the shared store.
    EXPECT_EQ(service->recorder(), container().liveSimRecorder());
    EXPECT_EQ(service->sessionStore(), std::static_pointer_cast<LiveSimKit::LiveSimSessionStore>(openedStore));

    // Users come and go; the stack stays the same.
    switchTo(QStringLiteral("ada@example.com"), Answer::error(404));
    container().updateSupabaseClient(std::nullopt);
    EXPECT_EQ(container().liveSimService(), service);
    EXPECT_EQ(container().liveSimSessionStore(), openedStore);

    // A forward session while nobody is signed in: the live market data has
    // no broker services, so the session ends at once and is stored ended.
    LiveSimKit::LiveSimSession session;
    session.id = SignalKit::RandomUuidSource::shared()->next();
    session.mode = LiveSimKit::LiveSimMode::forward;
    session.symbols = {"SPY"};
    auto events = service->events(session);
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto stored = openedStore->fetchSession(session.id);
        return stored && *stored && (*stored)->endedAt.has_value();
    }));
    const auto stored = openedStore->fetchSession(session.id);
    EXPECT_NE((*stored)->status, LiveSimKit::LiveSimStatus::running);
}

TEST_F(SchwabServiceContainerWithoutSimulationTest, AStoreThatWillNotOpenLeavesOnlyTheSimulationAbsent) {
    EXPECT_EQ(failedOpens, 1);
    EXPECT_EQ(container().liveSimSessionStore(), nullptr);
    EXPECT_EQ(container().liveSimRecorder(), nullptr);
    EXPECT_EQ(container().liveSimReplayService(), nullptr);
    EXPECT_EQ(container().liveSimService(), nullptr);
    // Everything else is there.
    EXPECT_NE(capture(), nullptr);
    switchTo(QStringLiteral("ada@example.com"), brokerSession());
    EXPECT_NE(container().streamingService(), nullptr);
    EXPECT_NE(container().optionChainService(), nullptr);
    EXPECT_NE(container().accountService(), nullptr);
}

} // namespace
