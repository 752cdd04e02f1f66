#include "Corvak/DebugLog/DebugConsoleSheetContent.h"
#include "Corvak/DebugLog/DebugLogList.h"
#include "Corvak/DebugLog/DebugLogRow.h"
#include "Corvak/DebugLog/StreamingDebugConsoleView.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Corvak;
using Level = DebugLogEntry::LogLevel;

namespace {

class DebugConsoleTest : public ::testing::Test {
protected:
    void fill() {
        log.info(QStringLiteral("Loaded 3 accounts"), QStringLiteral("Account"));
        log.log(QStringLiteral("heartbeat"), Level::debug, QStringLiteral("Streamer"));
        log.error(QStringLiteral("connection error"), QStringLiteral("Streamer"));
        log.success(QStringLiteral("saved"), QStringLiteral("Import"));
        ASSERT_TRUE(Testing::waitUntil([&] { return log.logs().size() == 4; }));
    }
    DebugLogManager log;
};

TEST_F(DebugConsoleTest, ChipsCountTheWholeLogAndToggleTheFilter) {
    fill();
    DebugConsoleSheetContent sheet({}, nullptr, &log);
    EXPECT_EQ(sheet.chip(DebugLogFilter::info)->accessibleName(), QStringLiteral("Info, 2"));
    EXPECT_EQ(sheet.chip(DebugLogFilter::error)->accessibleName(), QStringLiteral("Errors, 1"));
    sheet.chip(DebugLogFilter::error)->click();
    EXPECT_EQ(sheet.selectedFilter(), DebugLogFilter::error);
    EXPECT_EQ(sheet.list()->rows().size(), 1);
    EXPECT_EQ(sheet.chip(DebugLogFilter::error)->accessibleDescription(), QStringLiteral("Shows every level"));
    EXPECT_EQ(sheet.chip(DebugLogFilter::info)->accessibleName(), QStringLiteral("Info, 2")); // counts unchanged
    sheet.chip(DebugLogFilter::error)->click();
    EXPECT_FALSE(sheet.selectedFilter());
    EXPECT_EQ(sheet.list()->rows().size(), 4);
    EXPECT_EQ(sheet.chip(DebugLogFilter::error)->accessibleDescription(), QStringLiteral("Shows only errors"));
}

TEST_F(DebugConsoleTest, CopyAllCopiesOnlyWhatIsShown) {
    fill();
    DebugConsoleSheetContent sheet({}, nullptr, &log);
    sheet.setCategory(QStringLiteral("Streamer"));
    sheet.copyAll();
    EXPECT_EQ(QApplication::clipboard()->text(), log.logs()[1].copyText() + "\n" + log.logs()[2].copyText());
    EXPECT_TRUE(sheet.isCopiedBadgeShown());

    sheet.selectFilter(DebugLogFilter::success); // hides everything, the log is not empty
    EXPECT_FALSE(sheet.copyAllButton()->isEnabled());
    EXPECT_TRUE(sheet.clearButton()->isEnabled());
    EXPECT_TRUE(sheet.list()->emptyText().startsWith(QStringLiteral("No Matching Logs")));
    sheet.setQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(sheet.list()->emptyText().contains(QStringLiteral("zzz")));
}

TEST_F(DebugConsoleTest, ClearingKeepsTheChosenCategoryOnOffer) {
    fill();
    DebugConsoleSheetContent sheet({}, nullptr, &log);
    sheet.setCategory(QStringLiteral("Import"));
    sheet.clear();
    EXPECT_TRUE(log.logs().isEmpty());
    EXPECT_FALSE(sheet.categoryMenu()->isHidden());
    EXPECT_EQ(sheet.categoryMenu()->currentText(), QStringLiteral("Import"));
    EXPECT_TRUE(sheet.list()->emptyText().startsWith(QStringLiteral("No Logs")));
    EXPECT_FALSE(sheet.clearButton()->isEnabled());

    DebugLogManager empty;
    DebugConsoleSheetContent fresh({}, nullptr, &empty);
    EXPECT_TRUE(fresh.categoryMenu()->isHidden());
    EXPECT_EQ(fresh.findChild<QPushButton*>(QStringLiteral("closeConsole")), nullptr);
}

TEST_F(DebugConsoleTest, NewEntriesFollowAndRowsKeepTheirExpansion) {
    fill();
    DebugConsoleSheetContent sheet({}, nullptr, &log);
    auto* first = sheet.list()->rows().first();
    first->toggleExpanded();
    log.warning(QStringLiteral("slow"), QStringLiteral("Streamer"));
    ASSERT_TRUE(Testing::waitUntil([&] { return sheet.list()->rows().size() == 5; }));
    EXPECT_EQ(sheet.list()->rows().first(), first);
    EXPECT_TRUE(first->isExpanded());
}

// A new last entry scrolls the list to the bottom while Auto-scroll is on;
// with it off the list stays where the user put it.
TEST_F(DebugConsoleTest, NewEntriesScrollIntoViewUnlessAutoScrollIsOff) {
    DebugConsoleSheetContent sheet({}, nullptr, &log);
    sheet.resize(520, 300);
    sheet.show();
    for (int i = 0; i < 40; ++i) {
        log.info(QStringLiteral("entry %1").arg(i), QStringLiteral("Account"));
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return sheet.list()->rows().size() == 40; }));
    auto* bar = sheet.list()->verticalScrollBar();
    ASSERT_TRUE(Testing::waitUntil([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));

    bar->setValue(0);
    log.info(QStringLiteral("newest"), QStringLiteral("Account"));
    ASSERT_TRUE(Testing::waitUntil([&] { return sheet.list()->rows().size() == 41; }));
    EXPECT_TRUE(Testing::waitUntil([&] { return bar->value() > 0 && bar->value() == bar->maximum(); }))
        << "value " << bar->value() << " of " << bar->maximum();

    auto* autoScroll = sheet.findChild<QCheckBox*>(QStringLiteral("autoScroll"));
    ASSERT_NE(autoScroll, nullptr);
    autoScroll->click();
    bar->setValue(0);
    const int bottomBefore = bar->maximum();
    for (int i = 0; i < 5; ++i) {
        log.info(QStringLiteral("later %1").arg(i), QStringLiteral("Account"));
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return sheet.list()->rows().size() == 46; }));
    // Once the new rows are laid out the bottom has moved; the list has not.
    ASSERT_TRUE(Testing::waitUntil([&] { return bar->maximum() > bottomBefore; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(DebugConsoleTest, RowsCopyTheEntryOrItsMessage) {
    const auto entry = DebugLogEntry::make(Level::error, QStringLiteral("Streamer"), QStringLiteral("line one\nline two"));
    DebugLogRow row(entry, false);
    row.copyMessage();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("line one\nline two"));
    row.copyLog();
    EXPECT_EQ(QApplication::clipboard()->text(), entry.copyText());
    EXPECT_TRUE(row.isCopiedBadgeShown());
    EXPECT_EQ(DebugLogRow::timeText(QDateTime(QDate(2026, 1, 1), QTime(0, 5, 9, 7))), QStringLiteral("00:05:09.007"));
}

TEST_F(DebugConsoleTest, TheCardCountsTheWholeLogAndSharesItsOpenState) {
    fill();
    StreamingDebugConsoleView card(nullptr, &log);
    EXPECT_TRUE(card.body()->isHidden());
    EXPECT_EQ(card.header()->accessibleName(), QStringLiteral("Debug Console, 4 logs, 1 errors"));
    card.header()->click();
    EXPECT_TRUE(log.isConsoleExpanded());
    EXPECT_FALSE(card.body()->isHidden());
    card.selectFilter(DebugLogFilter::info);
    EXPECT_EQ(card.list()->rows().size(), 2);
    EXPECT_EQ(card.header()->accessibleName(), QStringLiteral("Debug Console, 4 logs, 1 errors"));
    card.setQuery(QStringLiteral("nothing like this"));
    EXPECT_TRUE(card.list()->emptyText().contains(QStringLiteral("nothing like this")));
    card.copyAll();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

} // namespace
