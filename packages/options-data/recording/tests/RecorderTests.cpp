#include "options-data/OptionsDataMigrations.h"
#include "options-data/SQLiteStatement.h"
#include "options-data/recording/OptionsQuoteRecorder.h"
#include "options-data/recording/UnderlyingRecorder.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace OptionsDataKit;

namespace {

Clock::Instant at(int hour, int minute, int second, int millisecond = 0) {
    const auto day = std::chrono::sys_days{std::chrono::year(2025) / 3 / 14};
    return Clock::Instant{day} + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second) + std::chrono::milliseconds(millisecond);
}

OptionQuote quoteAt(Clock::Instant time, std::int64_t strikeX1000 = 580000) {
    OptionQuote quote;
    quote.key = OptionContractKey{"SPY", 20250321, OptionRight::call, strikeX1000};
    quote.ts = Clock::toEpochMilliseconds(time);
    quote.bid = 1.0;
    return quote;
}

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        auto opened = OptionsDataMigrations::openCaptureDatabase(folder.filePath("marketdata.sqlite").toStdString());
        ASSERT_TRUE(opened) << opened.error().description();
        database = *opened;
        quotes = std::make_shared<OptionsQuoteStore>(database);
        sessions = std::make_shared<CaptureSessionStore>(database, clock);
    }

    std::vector<std::int64_t> storedTimes() {
        auto times = database->withConnection([](sqlite3* db) {
            SQLiteStatement statement(db, "SELECT DISTINCT ts FROM option_quotes ORDER BY ts;", "times statement is nil");
            std::vector<std::int64_t> found;
            while (statement.nextRow()) {
                found.push_back(statement.int64(0));
            }
            return found;
        });
        return times.value_or(std::vector<std::int64_t>{});
    }

    // The source: one quote stamped with the clock's time, and a note of when
    // it was asked.
    OptionsQuoteRecorder::Provider stampingProvider() {
        return [this]() -> QCoro::Task<std::vector<OptionQuote>> {
            asked.push_back(clock.now());
            co_return std::vector<OptionQuote>{quoteAt(clock.now())};
        };
    }

    Testing::TemporaryFolder folder;
    Clock::ManualClock clock{at(10, 0, 30, 250)};
    std::shared_ptr<SQLiteDatabase> database;
    std::shared_ptr<OptionsQuoteStore> quotes;
    std::shared_ptr<CaptureSessionStore> sessions;
    std::vector<Clock::Instant> asked;
};

} // namespace

TEST_F(RecorderTest, SamplesAtWholeMultiplesOfTheIntervalAndNeverAtOnce) {
    OptionsQuoteRecorder recorder(quotes, stampingProvider(), 60'000, sessions, clock);
    recorder.start();
    EXPECT_TRUE(recorder.isRunning());
    EXPECT_TRUE(asked.empty());

    clock.set(at(10, 0, 59, 999));
    EXPECT_TRUE(asked.empty());
    clock.set(at(10, 1, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 1; }));
    clock.set(at(10, 2, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 2; }));

    EXPECT_EQ(asked, (std::vector<Clock::Instant>{at(10, 1, 0), at(10, 2, 0)}));
    EXPECT_EQ(storedTimes(), (std::vector<std::int64_t>{Clock::toEpochMilliseconds(at(10, 1, 0)),
                                                        Clock::toEpochMilliseconds(at(10, 2, 0))}));
    EXPECT_FALSE(recorder.lastError());
}

TEST_F(RecorderTest, ASecondStartKeepsOneLoopAndARestartMakesANewOne) {
    OptionsQuoteRecorder recorder(quotes, stampingProvider(), 60'000, nullptr, clock);
    recorder.start();
    recorder.start();
    clock.set(at(10, 1, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 1; }));
    EXPECT_EQ(asked.size(), 1u);

    recorder.stop();
    EXPECT_FALSE(recorder.isRunning());
    clock.set(at(10, 2, 0));
    EXPECT_EQ(asked.size(), 1u); // stopped while asleep: no sample

    recorder.start();
    clock.set(at(10, 3, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 2; }));
    EXPECT_EQ(asked.back(), at(10, 3, 0));
}

TEST_F(RecorderTest, AStopWhileTheSourceIsAnsweringStillWritesItsQuotesThenEndsTheLoop) {
    Clock::ManualClock gate;
    OptionsQuoteRecorder recorder(
        quotes,
        [&]() -> QCoro::Task<std::vector<OptionQuote>> {
            asked.push_back(clock.now());
            co_await Concurrency::sleep(gate, std::chrono::seconds(1));
            co_return std::vector<OptionQuote>{quoteAt(at(10, 1, 0))};
        },
        60'000, nullptr, clock);
    recorder.start();
    clock.set(at(10, 1, 0));
    ASSERT_EQ(asked.size(), 1u);

    recorder.stop();
    gate.advance(std::chrono::seconds(1));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 1; }));
    EXPECT_EQ(storedTimes().size(), 1u);

    clock.set(at(10, 5, 0));
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(RecorderTest, FailuresAreKeptWhileSamplingGoesOnAndEmptySamplesWriteNothing) {
    int call = 0;
    OptionsQuoteRecorder recorder(
        quotes,
        [&]() -> QCoro::Task<std::vector<OptionQuote>> {
            ++call;
            if (call == 1) {
                co_return std::vector<OptionQuote>{};
            }
            if (call == 2) {
                co_return std::vector<OptionQuote>{quoteAt(clock.now(), std::int64_t{1} << 40)}; // cannot be stored
            }
            co_return std::vector<OptionQuote>{quoteAt(clock.now())};
        },
        60'000, nullptr, clock);
    recorder.start();

    clock.set(at(10, 1, 0));
    EXPECT_EQ(call, 1);
    EXPECT_FALSE(recorder.lastError());

    clock.set(at(10, 2, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 1; }));
    ASSERT_TRUE(recorder.lastError());
    EXPECT_EQ(recorder.lastError()->kind, SQLiteDatabaseError::Kind::bindFailed);

    clock.set(at(10, 3, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 2; }));
    EXPECT_EQ(storedTimes(), (std::vector<std::int64_t>{Clock::toEpochMilliseconds(at(10, 3, 0))}));
    EXPECT_EQ(recorder.lastError()->kind, SQLiteDatabaseError::Kind::bindFailed); // success does not clear it
}

TEST_F(RecorderTest, SampleOnceWritesOneSampleWithOrWithoutTheLoop) {
    OptionsQuoteRecorder recorder(quotes, stampingProvider(), 60'000, nullptr, clock);
    ASSERT_TRUE(Concurrency::waitFor(recorder.sampleOnce()));
    EXPECT_EQ(storedTimes().size(), 1u);

    recorder.start();
    clock.set(at(10, 0, 45));
    ASSERT_TRUE(Concurrency::waitFor(recorder.sampleOnce()));
    EXPECT_EQ(storedTimes().size(), 2u);
    EXPECT_TRUE(recorder.isRunning());
}

TEST_F(RecorderTest, ANonPositiveIntervalIsRefusedWithAReason) {
    OptionsQuoteRecorder recorder(quotes, stampingProvider(), 0, nullptr, clock);
    recorder.start();
    EXPECT_FALSE(recorder.isRunning());
    ASSERT_TRUE(recorder.lastError());
    EXPECT_EQ(recorder.lastError()->kind, SQLiteDatabaseError::Kind::invalidArgument);
}

TEST_F(RecorderTest, SessionsOpenCloseAndCollectContractsThroughTheRecorder) {
    OptionsQuoteRecorder recorder(quotes, stampingProvider(), 5'000, sessions, clock);
    ASSERT_TRUE(Concurrency::waitFor(recorder.endSession())); // nothing to end yet
    EXPECT_FALSE(recorder.sessionID());

    const CapturePolicy policy{5000, 0, 7, 0.05, std::nullopt, std::nullopt, 12, true};
    ASSERT_TRUE(Concurrency::waitFor(recorder.startSession(policy, "1.0", "7", std::nullopt)));
    const auto id = recorder.sessionID();
    ASSERT_TRUE(id);
    ASSERT_TRUE(Concurrency::waitFor(
        recorder.recordCapturedContracts({OptionContractKey{"SPY", 20250321, OptionRight::put, 575000}})));
    clock.set(at(11, 0, 0));
    ASSERT_TRUE(Concurrency::waitFor(recorder.endSession()));

    const auto listed = sessions->listSessions().value();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, *id);
    EXPECT_EQ(listed[0].endedTs, Clock::toEpochMilliseconds(at(11, 0, 0)));
    EXPECT_EQ(sessions->capturedContracts(*id).value().size(), 1u);
    EXPECT_FALSE(recorder.lastError());
}

TEST_F(RecorderTest, TheUnderlyingRecorderSamplesAlignedAndSkipsMissingQuotes) {
    auto underlying = std::make_shared<UnderlyingQuoteStore>(database);
    bool answer = false;
    UnderlyingRecorder recorder(
        underlying,
        [&]() -> QCoro::Task<std::optional<UnderlyingQuote>> {
            if (!answer) {
                co_return std::nullopt;
            }
            co_return UnderlyingQuote{"SPY", Clock::toEpochMilliseconds(clock.now()), 563.2, std::nullopt,
                                      std::nullopt, std::nullopt};
        },
        15'000, clock);
    recorder.start();
    clock.set(at(10, 0, 45));
    EXPECT_EQ(recorder.samplesTaken(), 0);

    answer = true;
    clock.set(at(10, 1, 0));
    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.samplesTaken() == 1; }));
    const auto stored = underlying->quotes("SPY", 0, Clock::toEpochMilliseconds(at(23, 0, 0))).value();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].ts, Clock::toEpochMilliseconds(at(10, 1, 0)));
    recorder.stop();
    EXPECT_FALSE(recorder.isRunning());
}
