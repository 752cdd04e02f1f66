// The log line of a logged broker response, and that it reaches the in-app
// log at debug level.
#include "SchwabServiceContainerFixture.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "trader-api/ReadOnlyClient.h"

namespace {

using namespace SchwabServiceContainerTesting;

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
