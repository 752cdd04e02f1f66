#include "TestSupport.h"

#include "options-data/QuoteRecorderCore.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

using namespace OptionsDataKit;
using OptionsDataTesting::optionQuote;
using OptionsDataTesting::utc;

namespace {

class QuoteRecorderCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
        ASSERT_TRUE(database);
        quotes = std::make_shared<OptionsQuoteStore>(database);
        sessions = std::make_shared<CaptureSessionStore>(database, clock);
    }

    OptionsDataTesting::TemporaryFolder folder;
    Clock::ManualClock clock{utc(2025, 3, 14, 14, 30)};
    std::shared_ptr<SQLiteDatabase> database;
    std::shared_ptr<OptionsQuoteStore> quotes;
    std::shared_ptr<CaptureSessionStore> sessions;
    const CapturePolicy policy{5000, 0, 7, 0.05, std::nullopt, std::nullopt, 12, true};
};

} // namespace

TEST_F(QuoteRecorderCoreTest, AFailureIsKeptUntilALaterFailureReplacesItAndSuccessLeavesIt) {
    OptionsQuoteRecorderCore core(quotes, nullptr, clock);
    core.write(std::vector<OptionQuote>{});
    EXPECT_FALSE(core.lastError());

    core.write(std::vector<OptionQuote>{optionQuote("SPY", 20250321, OptionRight::call, std::int64_t{1} << 33, 1)});
    ASSERT_TRUE(core.lastError());
    EXPECT_EQ(core.lastError()->kind, SQLiteDatabaseError::Kind::bindFailed);

    core.write(std::vector<OptionQuote>{optionQuote("SPY", 20250321, OptionRight::call, 580000, 1)});
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM option_quotes;"), 1);
    EXPECT_EQ(core.lastError()->kind, SQLiteDatabaseError::Kind::bindFailed);

    database->close();
    core.write(std::vector<OptionQuote>{optionQuote("SPY", 20250321, OptionRight::call, 580000, 2)});
    EXPECT_EQ(core.lastError(), SQLiteDatabaseError::notOpen());
}

TEST_F(QuoteRecorderCoreTest, SessionCallsDoNothingWithoutASessionStoreOrBeforeASessionStarts) {
    OptionsQuoteRecorderCore withoutStore(quotes, nullptr, clock);
    withoutStore.startSession(policy, "1.0", "1", std::nullopt);
    EXPECT_FALSE(withoutStore.sessionID());

    OptionsQuoteRecorderCore core(quotes, sessions, clock);
    core.endSession();
    core.recordCapturedContracts(std::vector<OptionContractKey>{{"SPY", 20250321, OptionRight::call, 580000}});
    EXPECT_TRUE(sessions->listSessions().value().empty());
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM captured_contracts;"), 0);
    EXPECT_FALSE(core.lastError());
}

TEST_F(QuoteRecorderCoreTest, TwoStartsOpenTwoSessionsAndEndingStampsOnlyTheCurrentOneWithTheClock) {
    OptionsQuoteRecorderCore core(quotes, sessions, clock);
    core.startSession(policy, "1.0", "1", std::nullopt);
    const auto first = core.sessionID();
    clock.advance(std::chrono::seconds(1));
    core.startSession(policy, "1.0", "1", "second");
    const auto second = core.sessionID();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);

    clock.advance(std::chrono::minutes(5));
    core.endSession();
    core.recordCapturedContracts(std::vector<OptionContractKey>{{"SPY", 20250321, OptionRight::call, 580000}});

    const auto listed = sessions->listSessions().value();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].id, *second);
    EXPECT_EQ(listed[0].endedTs, OptionsDataTesting::utcMs(2025, 3, 14, 14, 35, 1));
    EXPECT_FALSE(listed[1].endedTs);
    EXPECT_EQ(core.sessionID(), second); // kept after the end
    EXPECT_EQ(sessions->capturedContracts(*second).value().size(), 1u);
}

TEST(WaitUntilNextSample, AlignsToTheIntervalWhateverTheStartingMoment) {
    EXPECT_EQ(waitUntilNextSample(60'000, utc(2025, 3, 14, 10, 0, 30, 250)), std::chrono::milliseconds(29'750));
    EXPECT_EQ(waitUntilNextSample(60'000, utc(2025, 3, 14, 10, 1)), std::chrono::minutes(1));
}
