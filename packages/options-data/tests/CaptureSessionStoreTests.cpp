#include "TestSupport.h"

#include "options-data/CaptureSessionStore.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

using namespace OptionsDataKit;
using OptionsDataTesting::utc;

namespace {

CapturePolicy policy(std::int64_t intervalMs = 5000) {
    return CapturePolicy{intervalMs, 0, 7, 0.05, 0.2, 0.6, 12, true};
}

class CaptureSessionStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
        ASSERT_TRUE(database);
        store = std::make_unique<CaptureSessionStore>(database, clock, [this] {
            Uuid::Bytes bytes{};
            bytes[15] = static_cast<std::uint8_t>(++nextId);
            return Uuid(bytes);
        });
    }

    CaptureSession create(std::optional<std::string> notes = std::nullopt) {
        auto session = store->createSession(policy(), "1.4.0", "212", notes);
        EXPECT_TRUE(session) << (session ? "" : session.error().description());
        return session.value_or(CaptureSession{});
    }

    OptionsDataTesting::TemporaryFolder folder;
    Clock::ManualClock clock{utc(2025, 3, 14, 14, 30)};
    int nextId = 0;
    std::shared_ptr<SQLiteDatabase> database;
    std::unique_ptr<CaptureSessionStore> store;
};

} // namespace

TEST_F(CaptureSessionStoreTest, ACreatedSessionListsBackAsItWasReturnedAndOpenUntilEnded) {
    const auto created = create("first run");
    EXPECT_EQ(created.startedTs, OptionsDataTesting::utcMs(2025, 3, 14, 14, 30));
    EXPECT_EQ(created.sampleIntervalMs, 5000);
    EXPECT_FALSE(created.endedTs);

    auto listed = store->listSessions().value();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, created.id);
    EXPECT_EQ(listed[0].startedTs, created.startedTs);
    EXPECT_FALSE(listed[0].endedTs);
    EXPECT_EQ(listed[0].policy.deltaMax, 0.6);
    EXPECT_EQ(listed[0].appVersion, "1.4.0");
    EXPECT_EQ(listed[0].build, "212");
    EXPECT_EQ(listed[0].notes, "first run");

    ASSERT_TRUE(store->endSession(created.id, 1234));
    ASSERT_TRUE(store->endSession(created.id, 5678)); // a second end overwrites the first
    EXPECT_EQ(store->listSessions().value()[0].endedTs, 5678);
}

TEST_F(CaptureSessionStoreTest, EndingAnUnknownSessionSucceedsAndCreatesNothing) {
    EXPECT_TRUE(store->endSession(Uuid::random(), 1));
    EXPECT_TRUE(store->listSessions().value().empty());
}

TEST_F(CaptureSessionStoreTest, ListingIsNewestFirstAndHonoursTheLimit) {
    const auto first = create();
    clock.advance(std::chrono::minutes(1));
    const auto second = create();
    clock.advance(std::chrono::minutes(1));
    const auto third = create();

    const auto all = store->listSessions().value();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].id, third.id);
    EXPECT_EQ(all[2].id, first.id);
    const auto two = store->listSessions(2).value();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].id, second.id);
}

TEST_F(CaptureSessionStoreTest, RowsThatCannotBeReadBackAreLeftOutAndAMissingIntervalReadsAs5000) {
    create();
    ASSERT_TRUE(database->execute(
        "INSERT INTO capture_sessions (id, started_ts, sample_interval_ms, policy_json) VALUES "
        "('not-a-uuid', 1, 5000, '{}'),"
        "('00000000-0000-0000-0000-0000000000AA', 2, 5000, NULL),"
        "('00000000-0000-0000-0000-0000000000BB', 3, 5000, '{\"sampleIntervalMs\":1}'),"
        "('00000000-0000-0000-0000-0000000000CC', 4, NULL, "
        "'{\"sampleIntervalMs\":1000,\"dteMin\":0,\"dteMax\":1,\"maxStrikeDistancePct\":0.1,"
        "\"maxStrikesPerExpiryPerRight\":4,\"alwaysCaptureTradedContracts\":false}');"));
    const auto listed = store->listSessions().value();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].id.toString(), "00000000-0000-0000-0000-0000000000CC");
    EXPECT_EQ(listed[1].sampleIntervalMs, 5000);
    EXPECT_EQ(listed[1].appVersion, "");
}

TEST_F(CaptureSessionStoreTest, CapturedContractsAreKeptOncePerSession) {
    const auto first = create();
    const auto second = create();
    const std::vector<OptionContractKey> contracts = {{"SPY", 20250321, OptionRight::call, 580000},
                                                      {"SPY", 20250321, OptionRight::put, 580000}};
    ASSERT_TRUE(store->recordCapturedContracts(first.id, contracts));
    ASSERT_TRUE(store->recordCapturedContracts(first.id, std::span(contracts).first(1)));
    ASSERT_TRUE(store->recordCapturedContracts(second.id, std::span(contracts).first(1)));

    EXPECT_EQ(store->capturedContracts(first.id).value(), contracts);
    EXPECT_EQ(store->capturedContracts(second.id).value().size(), 1u);
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM captured_contracts;"), 3);
}

TEST_F(CaptureSessionStoreTest, AnEmptyContractListNeedsNoOpenDatabase) {
    const auto session = create();
    database->close();
    EXPECT_TRUE(store->recordCapturedContracts(session.id, {}));
    EXPECT_EQ(store->listSessions().error(), SQLiteDatabaseError::notOpen());
}

TEST_F(CaptureSessionStoreTest, AFailingContractRollsBackTheWholeCall) {
    const auto session = create();
    const std::vector<OptionContractKey> contracts = {{"SPY", 20250321, OptionRight::call, 580000},
                                                      {"SPY", 20250321, OptionRight::call, std::int64_t{1} << 40}};
    const auto recorded = store->recordCapturedContracts(session.id, contracts);
    ASSERT_FALSE(recorded);
    EXPECT_EQ(recorded.error().description(), "SQLite bind failed: bind int at 5");
    EXPECT_TRUE(store->capturedContracts(session.id).value().empty());
}
