// The Account dashboard wired to the fake broker: it loads when Schwab is
// connected, shows the tabs and pickers, follows a picked account and tab,
// shows its failure states, and says nothing of Schwab where it is not set up.
// Widgets are found by objectName; what they show is tested elsewhere.
#include "AccountTestSupport.h"

#include "Corvak/Account/AccountBoards.h"
#include "Corvak/Account/AccountDashboardView.h"
#include "Corvak/Account/AccountEmptyState.h"
#include "Corvak/Account/AccountNotice.h"
#include "Corvak/Account/AccountPositionTables.h"
#include "Corvak/Account/AccountTableWorkspace.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "platform/Symbols/Symbols.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace AccountTesting;
using Corvak::AccountDashboardView;
using Tab = Corvak::AccountViewModel::Tab;

// Drives the whole dashboard over the fake broker: makeDashboard shows it with the fixture's
// services, and the tests click tabs and buttons and wait for the state or widget that should
// follow. Loading is asynchronous, so each test waits for a result before it reads what hangs on
// it. Failures are queued on the broker before the request that should meet them. Two plain tests
// check the notices' symbols and the picker's labels without a broker.
class DashboardTest : public AccountTest {
protected:
    // Without services both the account service and the auth service are null, while the stores
    // are still given; that is the case of Schwab not being set up.
    std::unique_ptr<AccountDashboardView> makeDashboard(bool withService = true) {
        AccountDashboardView::Services services;
        services.accounts = withService ? service.get() : nullptr;
        services.auth = withService ? auth.get() : nullptr;
        services.clock = &clock;
        services.model.stores = {stores.get(), scope.get(), projection.get()};
        services.model.zone = QTimeZone("America/New_York");
        auto dashboard = std::make_unique<AccountDashboardView>(services);
        dashboard->resize(1240, 780);
        // The dashboard has to be shown, because isVisible is false for a child of a hidden window
        // whatever the child's own flag says.
        dashboard->show();
        return dashboard;
    }

    static void clickTab(AccountDashboardView& dashboard, const QString& title) {
        for (auto* button : dashboard.findChild<Corvak::FeatureSectionPicker*>("accountTabPicker")->findChildren<QPushButton*>()) {
            if (button->text() == title) {
                button->click();
                return;
            }
        }
        // Reached only when no button carries the title, so a renamed tab fails here by name
        // rather than in a later wait that runs out.
        ADD_FAILURE() << "no tab " << title.toStdString();
    }
};

TEST_F(DashboardTest, LoadsWhenConnectedAndFollowsTabsAndPickers) {
    auto dashboard = makeDashboard();
    // The state alone is not enough: the accounts must have finished loading too before the picker
    // and the figures are read.
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->state() == AccountDashboardView::State::loaded &&
                                                !dashboard->viewModel().isLoadingAccounts(); }));
    auto* picker = dashboard->findChild<QComboBox*>("accountPicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    // All Accounts comes first, then one entry for each of the broker's two accounts.
    ASSERT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->itemText(0), "All Accounts");
    // Three bullets and the last four digits of 12345678. The other account number has just four
    // digits and is shown whole.
    EXPECT_EQ(picker->itemText(1), "\u2022\u2022\u20225678");
    EXPECT_EQ(picker->itemText(2), "1234");
    // The row's id ends in the symbol and the long quantity, here SPY and 10.
    EXPECT_EQ(dashboard->findChild<Corvak::AccountPositionsTable*>("accountPositionsTable")->rowIDs(),
              (QStringList{"0|SPY10.0"}));
    // The sum over both accounts: 25,000 in the margin account and 1,500 in the cash account.
    EXPECT_EQ(dashboard->findChild<Corvak::AccountBalanceWidget*>("accountBalanceWidget")->texts().portfolioValue,
              "$26,500.00");

    // The orders tab loads its list once and shows the workspace.
    clickTab(*dashboard, "Orders");
    EXPECT_EQ(dashboard->viewModel().selectedTab(), Tab::orders);
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->findChild<Corvak::AccountOrdersTableWorkspace*>(); }));
    auto* orders = dashboard->findChild<Corvak::AccountOrdersTableWorkspace*>();
    // Newest first over both accounts: order 3 was entered on 14 June, order 1 on the 13th and
    // order 2 on the 12th.
    EXPECT_EQ(orders->visibleRowIDs(), (QStringList{"order-3", "order-1", "order-2"}));

    // Picking the cash account shows its orders alone.
    emit picker->activated(2);
    // The signal is emitted by hand because setting a combo box's index in code does not emit
    // activated. Entry 2 is the cash account, and the selection follows at once while the rows
    // take longer.
    EXPECT_FALSE(dashboard->viewModel().selection().isAll());
    ASSERT_TRUE(Testing::waitUntil([&] {
        // Looked up anew on each pass, since the workspace may be missing or replaced while the
        // orders reload.
        auto* shown = dashboard->findChild<Corvak::AccountOrdersTableWorkspace*>();
        return shown && shown->visibleRowIDs() == QStringList{"order-3"};
    }));

    // The history tab reads the saved history of the selection.
    clickTab(*dashboard, "History");
    auto* board = dashboard->findChild<Corvak::AccountBalanceHistoryBoard*>("accountBalanceHistoryBoard");
    ASSERT_NE(board, nullptr);
    // The cash account is still selected from the orders tab, so the value is its 1,500 alone and
    // not the sum of both.
    EXPECT_EQ(board->trend()->texts().value, "$1,500.00");
    EXPECT_FALSE(dashboard->findChild<QWidget*>("accountNoClosedPositions")->isHidden());
    // The workspace left behind is dropped; the next visit starts afresh.
    EXPECT_TRUE(Testing::waitUntil([&] { return !dashboard->findChild<Corvak::AccountOrdersTableWorkspace*>(); }));

    // Refresh reloads everything and returns to all accounts.
    dashboard->findChild<QPushButton*>("accountRefresh")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !dashboard->viewModel().isLoadingAccounts(); }));
    EXPECT_TRUE(dashboard->viewModel().selection().isAll());
    // The picker has to follow the selection back to its first entry, or it would still name the
    // cash account.
    EXPECT_EQ(picker->currentIndex(), 0);
}

TEST_F(DashboardTest, AFirstLoadThatFailsOffersTryAgain) {
    // The failure must be queued before the dashboard is made, which starts the first load, and it
    // must be used up by then, because Try Again below has to succeed.
    schwab.failNext("/trader/v1/accounts", 500, 1, R"({"message":"oops"})");
    auto dashboard = makeDashboard();
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->state() == AccountDashboardView::State::failed; }));
    auto* failed = dashboard->findChild<Corvak::AccountEmptyState*>("accountLoadFailed");
    EXPECT_EQ(failed->title(), "Couldn't Load Accounts");
    // The text is built from the status code; the message in the broker's body does not appear in
    // it.
    EXPECT_EQ(failed->description(), "API error 500: Server error");
    EXPECT_TRUE(dashboard->findChild<QComboBox*>("accountPicker")->isHidden());
    failed->button()->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->state() == AccountDashboardView::State::loaded; }));

    // A later failure keeps the accounts and shows the notice instead.
    schwab.failNext("/trader/v1/accounts", 500, 1, R"({"message":"oops"})");
    dashboard->findChild<QPushButton*>("accountRefresh")->click();
    // Waits on the error and not on the state, because the state stays loaded through a failed
    // refresh.
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->viewModel().error().has_value(); }));
    EXPECT_EQ(dashboard->state(), AccountDashboardView::State::loaded);
    auto* notice = dashboard->findChild<QLabel*>("accountRefreshNotice");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), "Couldn't refresh the account. API error 500: Server error");
    // findChild matches type and name together, so the first lookup reads the text as a label and
    // this one reads the kind. Checking both kinds catches two notices made with their kinds
    // exchanged.
    auto* refresh = dashboard->findChild<Corvak::AccountNotice*>("accountRefreshNotice");
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->kind(), Corvak::AccountNotice::Kind::refresh);
    auto* storage = dashboard->findChild<Corvak::AccountNotice*>("accountStorageNotice");
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->kind(), Corvak::AccountNotice::Kind::storage);
}

TEST(AccountNotices, SymbolsAndColoursFromTheTables) {
    // The theme is resolved for a widget, so the test needs one even though it is never shown.
    const QWidget host;
    const PeloxComponents::ResolvedTheme& theme = PeloxComponents::resolvedTheme(&host);
    struct Case {
        Corvak::AccountNotice::Kind kind;
        const char* symbol;
        QColor color;
    };
    const Case cases[] = {
        {Corvak::AccountNotice::Kind::refresh, "exclamationmark.triangle",
         Corvak::MarketToneLabel::color(LiveSimStudioKit::MarketTone::caution, theme)},
        {Corvak::AccountNotice::Kind::storage, "externaldrive.badge.exclamationmark",
         theme.color(PeloxComponents::ColorRole::secondaryText)},
    };
    for (const Case& c : cases) {
        const QString symbol = Corvak::AccountNotice::symbolOf(c.kind);
        EXPECT_EQ(symbol, QString::fromLatin1(c.symbol));
        // The first check only compares names; this one makes sure that the icon table knows the
        // name.
        EXPECT_TRUE(Symbols::isKnown(symbol)) << c.symbol << " has an icon in the table";
        EXPECT_EQ(Corvak::AccountNotice::symbolColor(c.kind, theme), c.color) << c.symbol;
    }
}

TEST_F(DashboardTest, AnEmptyOrdersTabOffersItsPanels) {
    // Only the margin account's orders fail. The cash account's request is left alone, yet the tab
    // reports the error and shows its panel instead of a partial list.
    schwab.failNext("/trader/v1/accounts/HASHM/orders", 500, 1, R"({"message":"oops"})");
    auto dashboard = makeDashboard();
    // The orders path holds an account's hash, so the accounts must have arrived before the tab is
    // opened.
    ASSERT_TRUE(Testing::waitUntil([&] { return !dashboard->viewModel().accounts().empty() &&
                                                !dashboard->viewModel().isLoadingAccounts(); }));
    clickTab(*dashboard, "Orders");
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->viewModel().ordersError().has_value(); }));
    auto* panel = dashboard->findChild<Corvak::AccountEmptyState*>("accountOrdersPlaceholder");
    EXPECT_EQ(panel->title(), "Orders Unavailable");
    panel->button()->click(); // Try Again, forced
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard->findChild<Corvak::AccountOrdersTableWorkspace*>(); }));
}

TEST_F(DashboardTest, WithoutSchwabServicesNothingLoads) {
    auto dashboard = makeDashboard(false);
    EXPECT_EQ(dashboard->state(), AccountDashboardView::State::notConfigured);
    EXPECT_TRUE(dashboard->findChild<QComboBox*>("accountPicker")->isHidden());
    // The placeholder state could hide a request that was sent anyway, so the broker's own record
    // is checked too.
    EXPECT_TRUE(schwab.requestsTo("/trader/v1/accounts").isEmpty());
}

TEST(DashboardLabels, AccountNumbersAreMaskedForThePicker) {
    using Hash = SchwabTraderAPI::Components::Schemas::AccountNumberHash;
    // The label masks a number only when it has more than four digits; an empty number and a
    // missing one both read as a dash.
    EXPECT_EQ(AccountDashboardView::accountLabel(Hash{std::string("12345678"), std::string("H")}), "\u2022\u2022\u20225678");
    EXPECT_EQ(AccountDashboardView::accountLabel(Hash{std::string("1234"), std::string("H")}), "1234");
    EXPECT_EQ(AccountDashboardView::accountLabel(Hash{std::string(""), std::string("H")}), "\u2014");
    EXPECT_EQ(AccountDashboardView::accountLabel(Hash{}), "\u2014");
}

} // namespace
