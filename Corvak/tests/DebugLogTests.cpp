#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/DebugLog/DebugLogSnapshot.h"

#include "testing/WaitUntil.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Corvak;
using Level = DebugLogEntry::LogLevel;

namespace {

DebugLogEntry entry(Level level, const char* category, const char* message) {
    return DebugLogEntry::make(level, QString::fromUtf8(category), QString::fromUtf8(message));
}

TEST(DebugLogEntry, LevelTagsAreExact) {
    EXPECT_EQ(DebugLogLevels::fromRawValue(QStringLiteral("WARN")), Level::warning);
    EXPECT_EQ(DebugLogLevels::fromRawValue(QStringLiteral("OK")), Level::success);
    for (const auto* text : {"warn", "Warning", "SUCCESS", ""}) {
        EXPECT_FALSE(DebugLogLevels::fromRawValue(QString::fromLatin1(text))) << text;
    }
    for (const auto level : DebugLogLevels::allCases) {
        EXPECT_EQ(DebugLogLevels::fromRawValue(DebugLogLevels::rawValue(level)), level);
    }
}

TEST(DebugLogEntry, CopyTextCarriesTimeTagCategoryAndTheWholeMessage) {
    const auto time = QDateTime(QDate(2026, 2, 3), QTime(0, 5, 9, 7));
    const auto account = DebugLogEntry::make(Level::info, QStringLiteral("Account"), QStringLiteral("Loaded 3 accounts"), time);
    EXPECT_EQ(account.copyText(), QStringLiteral("[00:05:09.007] [INFO] [Account] Loaded 3 accounts"));
    const auto multiLine = DebugLogEntry::make(Level::success, QStringLiteral("Import"), QStringLiteral("a\nb"), time);
    EXPECT_EQ(multiLine.copyText(), QStringLiteral("[00:05:09.007] [OK] [Import] a\nb"));
}

TEST(DebugLogManager, EveryCallAppendsOneEntryAfterTheCallReturns) {
    DebugLogManager log;
    QSignalSpy changes(&log, &DebugLogManager::logsChanged);
    log.info(QStringLiteral("first"), QStringLiteral("Streamer"));
    log.log(QStringLiteral("second"), Level::debug, QStringLiteral("Streamer"));
    log.error(QStringLiteral("third"), QStringLiteral("Account"));
    EXPECT_TRUE(log.logs().isEmpty()); // queued, not yet added
    ASSERT_TRUE(Testing::waitUntil([&] { return log.logs().size() == 3; }));
    EXPECT_EQ(log.logs()[0].message, QStringLiteral("first"));
    EXPECT_EQ(log.logs()[1].level, Level::debug);
    EXPECT_EQ(log.logs()[2].category, QStringLiteral("Account"));
    EXPECT_EQ(changes.count(), 3);
}

TEST(DebugLogManager, KeepsTheNewestFiveHundredEntries) {
    DebugLogManager log;
    for (int index = 0; index < 520; ++index) {
        log.info(QString::number(index), QStringLiteral("Cap"));
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return log.logs().size() == DebugLogManager::maxLogCount &&
                                                log.logs().last().message == QStringLiteral("519"); }));
    EXPECT_EQ(log.logs().first().message, QStringLiteral("20"));
}

TEST(DebugLogManager, TakesEntriesFromAnyThread) {
    DebugLogManager log;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([&log, writer] {
            for (int index = 0; index < 50; ++index) {
                log.warning(QStringLiteral("%1-%2").arg(writer).arg(index), QStringLiteral("Worker"));
            }
        });
    }
    for (auto& thread : writers) {
        thread.join();
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return log.logs().size() == 200; }));
}

TEST(DebugLogManager, ClearingNotifiesEvenWhenEmptyAndKeepsTheConsoleFlag) {
    DebugLogManager log;
    log.setConsoleExpanded(true);
    QSignalSpy changes(&log, &DebugLogManager::logsChanged);
    QSignalSpy expanded(&log, &DebugLogManager::consoleExpandedChanged);
    log.clearLogs();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(log.isConsoleExpanded());
    log.setConsoleExpanded(true);
    EXPECT_EQ(expanded.count(), 0);
}

class DebugLogSnapshotTest : public ::testing::Test {
protected:
    QList<DebugLogEntry> log{
        entry(Level::info, "Account", "Loaded 3 accounts"),
        entry(Level::debug, "Streamer", "heartbeat"),
        entry(Level::error, "Streamer", "connection error"),
        entry(Level::warning, "alpha", "slow answer"),
        entry(Level::success, "Zeta", "saved"),
    };
};

TEST_F(DebugLogSnapshotTest, FiltersSearchAndCategoriesPickEntriesInLogOrder) {
    struct Case {
        QString query;
        std::optional<DebugLogFilter> filter;
        std::optional<QString> category;
        QStringList messages;
    };
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt,
         {"Loaded 3 accounts", "heartbeat", "connection error", "slow answer", "saved"}},
        {{}, DebugLogFilter::info, std::nullopt, {"Loaded 3 accounts", "heartbeat"}},
        {QStringLiteral("ERR"), std::nullopt, std::nullopt, {"connection error"}},
        {QStringLiteral("account"), std::nullopt, std::nullopt, {"Loaded 3 accounts"}},
        {{}, std::nullopt, QStringLiteral("streamer"), {}},
        {{}, std::nullopt, QStringLiteral("Streamer"), {"heartbeat", "connection error"}},
        {{}, DebugLogFilter::error, QStringLiteral("Streamer"), {"connection error"}},
        {QStringLiteral(" "), std::nullopt, std::nullopt, {"Loaded 3 accounts", "connection error", "slow answer"}},
    };
    for (const auto& testCase : cases) {
        const auto snapshot = DebugLogSnapshot::make(log, testCase.query, testCase.filter, testCase.category);
        QStringList messages;
        for (const auto& shown : snapshot.entries) {
            messages << shown.message;
        }
        EXPECT_EQ(messages, testCase.messages) << testCase.query.toStdString();
        EXPECT_EQ(snapshot.counts, DebugLogCounts::of(log)); // counts never depend on the choices
    }
}

TEST_F(DebugLogSnapshotTest, CountsPutDebugUnderInfo) {
    const auto counts = DebugLogCounts::of(log);
    EXPECT_EQ(counts, (DebugLogCounts{5, 2, 1, 1, 1}));
}

TEST_F(DebugLogSnapshotTest, CategoriesCoverTheWholeLogSortedCapitalsFirst) {
    const auto snapshot = DebugLogSnapshot::make(log, QStringLiteral("saved"), DebugLogFilter::success, std::nullopt);
    EXPECT_EQ(snapshot.categories, (QStringList{"Account", "Streamer", "Zeta", "alpha"}));
    const auto empty = DebugLogSnapshot::make({}, {}, std::nullopt, QStringLiteral("Import"));
    EXPECT_TRUE(empty.entries.isEmpty());
    EXPECT_EQ(empty.categories, QStringList{QStringLiteral("Import")});
    EXPECT_EQ(empty.counts, DebugLogCounts{});
}

TEST_F(DebugLogSnapshotTest, CopyAllJoinsShownEntriesWithoutATrailingLineFeed) {
    const auto one = DebugLogSnapshot::make(log, QStringLiteral("saved"), std::nullopt, std::nullopt);
    EXPECT_EQ(one.copyAllText(), log[4].copyText());
    const auto two = DebugLogSnapshot::make(log, {}, std::nullopt, QStringLiteral("Streamer"));
    EXPECT_EQ(two.copyAllText(), log[1].copyText() + QLatin1Char('\n') + log[2].copyText());
    EXPECT_EQ(DebugLogSnapshot{}.copyAllText(), QString());
}

TEST_F(DebugLogSnapshotTest, KeyChangesWhenTheLastEntryChangesAtTheSameLength) {
    const auto before = DebugLogChangeKey::of(log);
    auto shifted = log;
    shifted.removeFirst();
    shifted.append(entry(Level::info, "Account", "new"));
    EXPECT_EQ(shifted.size(), log.size());
    EXPECT_NE(DebugLogChangeKey::of(shifted), before);
    EXPECT_EQ(DebugLogChangeKey::of({}), DebugLogChangeKey{});
    EXPECT_NE((DebugLogSnapshotKey{before, {}, std::nullopt, std::nullopt}),
              (DebugLogSnapshotKey{before, {}, DebugLogFilter::info, std::nullopt}));
}

} // namespace
