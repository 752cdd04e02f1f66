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

#include <algorithm>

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
    EXPECT_EQ(row.accessibleName(), QStringLiteral("CALL SPY $575, +$120.00, up, 10:30 AM ET"));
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
                             "Opened: Mar 10, 2025, 9:45 AM ET\nClosed: Mar 10, 2025, 10:30 AM ET\n"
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

TEST_F(ClosedTradeRowTest, TimesReadTheMarketsClockInTheStudiosOneFormWithET) {
    // 9:45 in New York is 19:15 in Kolkata, where the tests run: the row
    // reads the market's clock, in the form the event log and the A/B
    // summary use, whatever the computer's zone.
    auto position = closedCall();
    position.expiration = LiveSimulationTesting::newYork(3, 14, 16, 0);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char* name;
        QLocale locale;
        const char* label;
        QString shown;
    } cases[] = {
        {"opened", english, "Opened", QStringLiteral("Mar 10, 2025, 9:45 AM ET")},
        {"closed", english, "Closed", QStringLiteral("Mar 10, 2025, 10:30 AM ET")},
        {"expiration", english, "Expiration", QStringLiteral("Mar 14")},
        {"German opened", german, "Opened", QStringLiteral("10. M\u00e4rz 2025, 09:45 ET")},
        {"German closed", german, "Closed", QStringLiteral("10. M\u00e4rz 2025, 10:30 ET")},
        {"German expiration", german, "Expiration", QStringLiteral("14. M\u00e4rz")},
    };
    for (const auto& c : cases) {
        const auto rows = LiveSimStudioKit::closedTradeDetailRows(position, ClosedTradeRow::textContext(c.locale));
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.label == c.label; });
        ASSERT_NE(found, rows.end()) << c.name;
        // QLocale writes a no-break space in some German dates; compare the words.
        EXPECT_EQ(QString::fromStdString(found->value).replace(QChar(0x00a0), QLatin1Char(' ')), c.shown) << c.name;
    }
}

TEST_F(ClosedTradeRowTest, TheCopiedTextIsEnglishWhateverTheLocale) {
    // The clipboard leaves the app, so a German user's copy reads as an
    // English one does.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString copied = ClosedTradeRow::tradeDetailsText(closedCall());
    EXPECT_TRUE(copied.contains(QStringLiteral("\nOpened: Mar 10, 2025, 9:45 AM ET\nClosed: Mar 10, 2025, 10:30 AM ET\n")))
        << copied.toStdString();
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\nTrade Cost: $240.00\nExit Value: $360.00"))) << copied.toStdString();
}

} // namespace
