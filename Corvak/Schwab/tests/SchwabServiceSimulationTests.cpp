// The trading services' container's simulation stack over the shared session
// store, and the log line of a logged broker response.
#include "SchwabServiceContainerFixture.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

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

TEST(SchwabResponseLogMessageTest, KeepsTheFirstThousandCharactersOfTheBody) {
    const QString dash = QStringLiteral(" \u2014 ");
    const std::string thousand(1000, 'a');
    struct Case {
        std::string body;
        QString message;
    };
    const std::vector<Case> cases = {
        {"{}", QStringLiteral("[getAccounts] 200") + dash + QStringLiteral("{}")},
        {thousand, QStringLiteral("[getAccounts] 200") + dash + QString(1000, QLatin1Char('a'))},
        {thousand + "b",
         QStringLiteral("[getAccounts] 200") + dash + QString(1000, QLatin1Char('a')) + QStringLiteral("... [truncated]")},
        // Characters, not bytes: 1000 two-byte letters pass whole.
        {[] {
             std::string text;
             for (int i = 0; i < 1000; ++i) {
                 text += "\u00E9";
             }
             return text;
         }(),
         QStringLiteral("[getAccounts] 200") + dash + QString(1000, QChar(0x00E9))},
        // A body that looks like a format pattern is kept as it is.
        {"%1 %2", QStringLiteral("[getAccounts] 200") + dash + QStringLiteral("%1 %2")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::schwabResponseLogMessage("getAccounts", 200, c.body), c.message) << c.body.substr(0, 20);
    }
}

TEST_F(SchwabServiceContainerTest, ALoggedResponseReachesTheInAppLogAtDebugLevel) {
    schwab.accountNumbers = Json::array({Json{{"accountNumber", "1234"}, {"hashValue", "HASH"}}});
    // A client built with response logging on (the application builds none).
    auto client = factory().makeTraderClient(
        []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> { co_return std::string("broker-token"); },
        true);
    ASSERT_TRUE(client.has_value());
    auto answer = run(client->getAccountNumbers());
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return !debugLog.logs().isEmpty(); }));
    const auto& entry = debugLog.logs().last();
    EXPECT_EQ(entry.level, Corvak::DebugLogEntry::LogLevel::debug);
    EXPECT_EQ(entry.category, QStringLiteral("SchwabAPI"));
    EXPECT_TRUE(entry.message.startsWith(QStringLiteral("[getAccountNumbers] 200 \u2014 ["))) << entry.message.toStdString();
}

} // namespace
