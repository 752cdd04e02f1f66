// The closed-trade row's wiring: its copy button and context-menu command put
// the trade's text on the clipboard, and the button says "Copied" for a while.
#include "Corvak/LiveSimulation/ClosedTradeRow.h"
#include "LiveSimulationTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Corvak::ClosedTradeRow;

LiveSimKit::VirtualPosition closedCall() {
    LiveSimKit::VirtualPosition position;
    position.symbol = "SPY 250310C00575000";
    position.underlyingSymbol = "SPY";
    position.side = LiveSimKit::PositionSide::long_;
    position.optionType = LiveSimKit::OptionType::call;
    position.strike = 575;
    position.contracts = 2;
    position.entryPrice = 1.2;
    position.lastPrice = 1.8;
    position.realizedPnL = 120;
    position.openedAt = LiveSimulationTesting::newYork(3, 10, 9, 45);
    position.closedAt = LiveSimulationTesting::newYork(3, 10, 10, 30);
    return position;
}

class ClosedTradeRowTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ClosedTradeRowTest, CopyingPutsTheTradeOnTheClipboardAndSaysSoForAWhile) {
    ClosedTradeRow row(closedCall());
    EXPECT_EQ(row.accessibleName(), QStringLiteral("CALL SPY $575, +$120.00, up, 10:30 AM"));
    auto* toggle = row.findChild<QToolButton*>(QStringLiteral("closedTradeToggle"));
    auto* copy = row.findChild<QPushButton*>(QStringLiteral("copyTradeDetails"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(copy, nullptr);
    row.show();
    EXPECT_FALSE(copy->isVisible());
    toggle->click();
    ASSERT_TRUE(copy->isVisible());

    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Trade\nSymbol: SPY\nOptionType: CALL\nStrike: 575.00\nSide: LONG\nContracts: 2\n"
                             "Entry: 1.20\nExit: 1.80\nPnL: +120.00\nReturn: +50.00%\n"
                             "Opened: Mar 10, 2025 9:45 AM\nClosed: Mar 10, 2025 10:30 AM\n"
                             "Trade Cost: $240.00\nExit Value: $360.00"));
    EXPECT_EQ(copy->text(), QStringLiteral("Copied"));
    EXPECT_TRUE(Testing::waitUntil([&] { return copy->text() == QStringLiteral("Copy Trade Details"); }));
    EXPECT_FALSE(row.didCopy());
}

TEST_F(ClosedTradeRowTest, TheContextMenuCopiesTheSameText) {
    auto open = closedCall();
    open.closedAt.reset();
    open.optionType.reset();
    open.strike.reset();
    ClosedTradeRow row(open);
    QGuiApplication::clipboard()->clear();
    auto* action = row.findChild<QAction*>(QStringLiteral("copyTradeDetailsAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Copy Trade Details"));
    action->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Trade\nSymbol: SPY\nOptionType: N/A\nStrike: N/A\n")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\nClosed: Open")));
    EXPECT_TRUE(row.didCopy());
}

} // namespace
