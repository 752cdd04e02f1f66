// The table workspaces and boards without the broker: the filter, search and
// selection rules and the status line by tables, the two sort rules through
// the stable sort proxy, the board texts, and the wiring of the search field,
// the filter menu, the inspector and the detail forms (found by objectName).
#include "Corvak/Account/AccountBoardTexts.h"
#include "Corvak/Account/AccountDetailForms.h"
#include "Corvak/Account/AccountTableWorkspace.h"
#include "Corvak/Account/AccountTableWorkspaceState.h"

#include "JsonValues.h"

#include "platform/Clock/ManualClock.h"
#include "testing/DemoPeers/DemoPeers.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using AccountJson::fromJson;
using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

// Dereferences the parse result unchecked, so it is meant for literals known to be valid ISO 8601
// times.
Clock::Instant at(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

// Amounts, dates and digit grouping in the expected texts follow the default locale, so it is
// pinned to US English. The default is global to the process; TearDown sets it to the C locale,
// not to whatever was there before.
class WorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// The state is driven directly, without a table, so the caller supplies what a view would know:
// the number of visible rows and the first one shown.
TEST_F(WorkspaceTest, FiltersSearchAndTheStatusLineFollowTheirRules) {
    AccountTableWorkspaceState state;
    // Before it has rows (the table may ask while the workspace is built),
    // every row passes.
    EXPECT_TRUE(state.accepts(0));
    EXPECT_TRUE(state.accepts(3));
    state.setRows({{"a", "FILLED", "LIMIT", "BUY", "•••1111", "SPY Spider FILLED"},
                   {"b", "CANCELED", "MARKET", "SELL", "•••2222", "QQQ Nasdaq CANCELED"},
                   {"c", "FILLED", "MARKET", "\u2014", "•••1111", "IWM  Russell"},
                   {"a", "WORKING", "LIMIT", "BUY", "•••1111", "later row with the same id"}});
    // The choices are the distinct values in sorted order: FILLED occurs twice in the rows and
    // once here.
    EXPECT_EQ(state.filterValues().statuses, (QStringList{"CANCELED", "FILLED", "WORKING"}));
    // The third row's dash stands for no effect and is not offered as a choice.
    EXPECT_EQ(state.filterValues().effects, (QStringList{"BUY", "SELL"}));
    // Two rows share the id "a", at 0 and 3; the lookup answers with the first.
    EXPECT_EQ(state.rowOf("a"), 0);

    struct Case {
        AccountFilterSelection filter;
        QString search;
        std::vector<int> passing;
    };
    // Filter and search must both pass. MARKET alone leaves rows 1 and 2, and "qqq" then keeps row
    // 1. FILLED with the account ending in 2222 leaves none, because that account's one row is
    // CANCELED.
    const Case cases[] = {
        {{}, {}, {0, 1, 2, 3}},
        {{.status = "FILLED"}, {}, {0, 2}},
        {{.status = "FILLED", .account = "•••2222"}, {}, {}},
        {{.type = "MARKET"}, "qqq", {1}},
        {{}, "spider", {0}},
        {{}, " ", {0, 1, 2, 3}},  // a space is a real search
        {{}, "  R", {2}},          // as typed, not trimmed
        {{.effect = "Buy"}, {}, {}}, // filters compare exactly
    };
    for (const auto& c : cases) {
        // Both settings are replaced for each case, so nothing carries over from the case before.
        state.setFilter(c.filter);
        state.setSearchText(c.search);
        std::vector<int> passing;
        for (int i = 0; i < 4; ++i) {
            if (state.accepts(i)) {
                passing.push_back(i);
            }
        }
        EXPECT_EQ(passing, c.passing) << c.search.toStdString();
    }

    // The selection stays while its row is shown; a row the search or a
    // filter hides gives the selection up to the first row shown, or to none.
    struct Selection {
        QString selected;
        AccountFilterSelection filter;
        QString search;
        std::optional<QString> firstVisible;
        std::optional<QString> expected;
    };
    // An id that no row has, "gone", is treated like a hidden one. For "b", the search "qqq" keeps
    // its row and the selection with it, while "spider" or the FILLED filter hides it and the
    // selection moves to "a".
    const Selection selections[] = {
        {"b", {}, {}, "a", "b"},
        {"b", {}, "qqq", "b", "b"},
        {"b", {}, "spider", "a", "a"},
        {"b", {.status = "FILLED"}, {}, "a", "a"},
        {"b", {}, "nothing matches", std::nullopt, std::nullopt},
        {"gone", {}, {}, "a", "a"},
    };
    for (const auto& c : selections) {
        // The repair comes last because it judges the selected row by the filter and search in
        // force at that moment.
        state.setSelectedRowID(c.selected);
        state.setFilter(c.filter);
        state.setSearchText(c.search);
        state.repairSelection(c.firstVisible);
        EXPECT_EQ(state.selectedRowID(), c.expected) << c.search.toStdString();
    }
    state.setFilter({});
    state.setSearchText({});
    state.setRows({{"c", "FILLED", "LIMIT", "BUY", "x", "y"}});
    // The selection left from the cases is "a", which the new rows lack. With no first visible row
    // given, it becomes empty even though row "c" would pass: the state relies on the caller for
    // that.
    state.repairSelection(std::nullopt);
    EXPECT_FALSE(state.selectedRowID().has_value());

    const auto now = at("2025-03-07T15:00:00Z");
    struct Line {
        int visible;
        bool cache;
        bool loading;
        std::optional<Clock::Instant> updated;
        QString expected;
    };
    // Twelve blank rows are enough, since the line needs nothing from them but their number.
    state.setRows(std::vector<AccountRowKeys>(12));
    // The total appears only when it differs from the visible count, as in "10 of 12". A saved
    // copy is named in place of its age, so the third line has no "5 minutes ago" although a time
    // is given.
    const Line lines[] = {
        {12, false, false, std::nullopt, "12 orders"},
        {10, false, false, std::nullopt, "10 of 12 orders"},
        {12, true, true, now - std::chrono::minutes(5), "12 orders \u00B7 Saved copy \u00B7 Refreshing\u2026"},
        {12, false, false, now - std::chrono::minutes(5), "12 orders \u00B7 Updated 5 minutes ago"},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(state.statusLine("orders", line.visible, line.cache, line.loading, line.updated, now), line.expected);
    }
}

TEST_F(WorkspaceTest, BoardTextsSayWhatTheHistoryHolds) {
    // An empty history gives no trend value at all, yet the counters still read as numbers and the
    // direction is flat.
    const auto none = historyBoardTexts({}, 0);
    EXPECT_FALSE(none.trend.value.has_value());
    EXPECT_EQ(none.direction, AccountTrendDirection::flat);
    EXPECT_EQ(none.daysSaved.unit, "days saved");
    EXPECT_EQ(none.daysSaved.detail, "Kept on this computer");
    EXPECT_EQ(none.closedPositions.value, "0");
    EXPECT_EQ(none.closedPositions.unit, "closed positions");

    // 05:00 UTC in January is midnight in New York, so the day reads Jan 5 in Eastern time as well
    // as in UTC.
    const std::vector<AccountBalancePoint> flat{{at("2025-01-05T05:00:00Z"), 100, 0, 0}, {at("2025-01-06T05:00:00Z"), 100, 0, 0}};
    const auto same = historyBoardTexts(flat, 1);
    // Equal first and last values give a change of zero without a sign, and a flat direction.
    EXPECT_EQ(same.change, "$0.00 since Jan 5");
    EXPECT_EQ(same.direction, AccountTrendDirection::flat);
    EXPECT_EQ(same.closedPositions.unit, "closed position");
    const auto down = historyBoardTexts({flat[0], {at("2025-01-07T05:00:00Z"), 80, 0, 0}}, 2);
    // The change runs from the first point to the last: 80 - 100 = -20, with the sign before the
    // dollar sign, dated by the first point.
    EXPECT_EQ(down.change, "-$20.00 since Jan 5");
    EXPECT_EQ(down.direction, AccountTrendDirection::worse);
    EXPECT_EQ(historyBoardTexts({flat[0]}, 0).daysSaved.unit, "day saved");

    AccountInfo cash;
    cash.type = "CASH";
    cash.roundTrips = 1;
    cash.cashBalance = 1234.56;
    const auto cashTexts = summaryBoardTexts(cash);
    EXPECT_EQ(cashTexts.accountLabel, "Cash account");
    EXPECT_EQ(cashTexts.balances.size(), 3u);
    // Balances are rounded to whole dollars: 1234.56 becomes $1,235.
    EXPECT_EQ(cashTexts.balances[0].value, "$1,235");
    // Without positions there is no value for today, which is not the same as zero; the second
    // account below has two blank positions and does read $0.00.
    EXPECT_FALSE(cashTexts.today.value.has_value());
    EXPECT_EQ(cashTexts.today.detail, "No open positions");
    EXPECT_EQ(cashTexts.roundTrips.unit, "round trip");
    AccountInfo all;
    all.type = "ALL";
    all.isDayTrader = true;
    all.positions = {PositionInfo{}, PositionInfo{}};
    const auto allTexts = summaryBoardTexts(all);
    EXPECT_EQ(allTexts.accountLabel, "All accounts");
    EXPECT_EQ(allTexts.balances.back().label, "Day-Trade BP");
    EXPECT_EQ(allTexts.today.value, "$0.00");
    EXPECT_EQ(allTexts.today.detail, "Across 2 positions");
    // The day trader flag takes over the detail line under the round trips.
    EXPECT_EQ(allTexts.roundTrips.detail, "Flagged as a day trader");
    // The label gives the portfolio value with cents and the cash in whole dollars, as the board
    // does; the remainder is left open.
    EXPECT_TRUE(allTexts.accessibilityLabel.startsWith("Portfolio value $0.00, All accounts. Cash $0"));
}

// Ids, times and symbols are deliberately out of step. By time the order is 2, 3, 1; by quantity 1
// comes first and 2 ties with 3; the symbols b, B and a separate case-sensitive from
// case-insensitive sorting.
std::vector<Schemas::Order> sampleOrders() {
    const auto make = [](int id, const char* time, const char* status, const char* symbol, double quantity) {
        return fromJson<Schemas::Order>(Json{
            {"orderId", id}, {"enteredTime", time}, {"status", status}, {"orderType", "LIMIT"}, {"price", 1.5},
            {"accountNumber", 12345678},
            {"orderLegCollection", Json::array({Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", quantity},
                                                     {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", symbol}}}}})}});
    };
    return {make(1, "2025-03-03T15:00:00Z", "FILLED", "b", 1), make(2, "2025-03-05T15:00:00Z", "CANCELED", "B", 2),
            make(3, "2025-03-04T15:00:00Z", "FILLED", "a", 2)};
}

// The inspector titles an option order as its row reads, by its contract.
TEST_F(WorkspaceTest, TheOrderDetailsNameAnOptionAsItsRowDoes) {
    const AccountOrderRow row(fromJson<Schemas::Order>(Json{
        {"orderId", 8}, {"status", "FILLED"},
        {"orderLegCollection", Json::array({Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", 3},
                                                 {"instrument", Json{{"assetType", "OPTION"},
                                                                     {"symbol", "NVDA  250620C00158000"},
                                                                     {"description", "NVIDIA CORP 06/20/2025 $158 Call"}}}}})}}));
    const AccountOrderDetailForm form(row);
    // The label is compared with the row's own text first and with the literal next, so a change
    // to one side alone fails here.
    EXPECT_EQ(form.findChild<QLabel*>("detailSymbol")->text(), row.instrument.text);
    EXPECT_EQ(form.findChild<QLabel*>("detailSymbol")->text(), "NVDA $158 Call");
    EXPECT_EQ(form.findChild<QLabel*>("detailDescription")->text(), "Jun 20, 2025");
    QStringList texts;
    for (const auto* label : form.findChildren<QLabel*>()) {
        texts << label->text();
    }
    // The labels are joined with a separator so that pieces of two neighbours can't form the
    // searched text. It looks for the raw contract symbol in any label, not just in the title.
    EXPECT_FALSE(texts.join('|').contains("250620C")) << texts.join('|').toStdString();
}

TEST_F(WorkspaceTest, TheOrdersWorkspaceSelectsTheNewestAndFiltersThroughItsMenu) {
    AccountOrdersTableWorkspace workspace;
    workspace.resize(1240, 700);
    workspace.setOrders(sampleOrders());
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"order-2", "order-3", "order-1"}));
    // Nobody has selected anything yet: setting rows selects the first one shown, which is the
    // newest.
    EXPECT_EQ(workspace.state().selectedRowID(), "order-2");
    // The cast gives null both for a missing form and for a form of another kind, so one check
    // covers the two.
    auto* form = qobject_cast<AccountOrderDetailForm*>(workspace.detailForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->groupTitles(), (QStringList{"", "Overview", "Quantities", "Legs"}));
    EXPECT_EQ(workspace.statusLine(), "3 orders");

    // A search: the inspector follows the rows it leaves, and shows none when it leaves none.
    workspace.findChild<QLineEdit*>("workspaceSearch")->setText("filled");
    // The text matches the status FILLED whatever its case. The selected order-2 is CANCELED and
    // drops out, so the selection moves to order-3.
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"order-3", "order-1"}));
    EXPECT_EQ(workspace.state().selectedRowID(), "order-3");
    ASSERT_NE(qobject_cast<AccountOrderDetailForm*>(workspace.detailForm()), nullptr);
    workspace.findChild<QLineEdit*>("workspaceSearch")->setText("spy");
    EXPECT_TRUE(workspace.visibleRowIDs().isEmpty());
    EXPECT_FALSE(workspace.state().selectedRowID().has_value());
    EXPECT_EQ(workspace.detailForm(), nullptr);
    // The search is emptied before the filter is tried, so the rows that go missing next are the
    // filter's doing.
    workspace.findChild<QLineEdit*>("workspaceSearch")->clear();
    // Then a status picked in the filter menu.
    auto* menu = workspace.findChild<QMenu*>("workspaceFilterMenu");
    ASSERT_NE(menu, nullptr);
    auto* statusPicker = menu->findChild<QMenu*>("filterPicker-Status");
    ASSERT_NE(statusPicker, nullptr);
    QAction* filled = nullptr;
    for (auto* action : statusPicker->actions()) {
        // The menu shows "Filled" where the data says FILLED; the action is found by the text a
        // user reads.
        if (action->text() == "Filled") {
            filled = action;
        }
    }
    ASSERT_NE(filled, nullptr);
    filled->trigger();
    // Triggering the action filters at once, without a separate step to apply it.
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"order-3", "order-1"}));
    EXPECT_EQ(workspace.statusLine(), "2 of 3 orders");
    EXPECT_EQ(workspace.filterButton()->accessibleDescription(), "Filters on");
    EXPECT_TRUE(workspace.findChild<QAction*>("filterClear")->isEnabled());
    workspace.findChild<QAction*>("filterClear")->trigger();
    EXPECT_EQ(workspace.visibleRowIDs().size(), 3);

    // Plain text order: upper case before lower case; equal keys keep their order.
    workspace.table()->sortByColumn(1, Qt::AscendingOrder);
    // B has a smaller code than a and b, which gives 2, 3, 1. Ignoring case would have put the a
    // of order-3 first.
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"order-2", "order-3", "order-1"}));
    workspace.table()->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"order-1", "order-2", "order-3"}));

    // A click in the table selects, and the inspector follows; the toggle hides it.
    workspace.table()->selectRow(2);
    // The index counts rows as the table shows them: sorted by quantity, row 2 is order-3.
    EXPECT_EQ(workspace.state().selectedRowID(), "order-3");
    workspace.inspectorToggle()->click();
    // The workspace is never shown in this test, so visibility would be false either way; isHidden
    // tells whether the inspector itself was hidden.
    EXPECT_TRUE(workspace.inspector()->isHidden());
    EXPECT_EQ(workspace.inspectorToggle()->toolTip(), "Show order details");
}

// Ids count from 1 in list order and also serve as the day of March, so a later entry is newer.
// The day is built from one digit after a fixed zero, so the list must stay at nine entries or
// fewer.
std::vector<Schemas::Order> ordersOf(const std::vector<std::pair<const char*, double>>& symbolsAndQuantities) {
    std::vector<Schemas::Order> orders;
    int id = 0;
    for (const auto& [symbol, quantity] : symbolsAndQuantities) {
        ++id;
        const auto time = "2025-03-0" + std::to_string(id) + "T15:00:00Z";
        orders.push_back(fromJson<Schemas::Order>(Json{
            {"orderId", id}, {"enteredTime", time}, {"status", "FILLED"}, {"orderType", "LIMIT"}, {"price", 1.5},
            {"accountNumber", 12345678},
            {"orderLegCollection", Json::array({Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", quantity},
                                                     {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", symbol}}}}})}}));
    }
    return orders;
}

TEST_F(WorkspaceTest, TheSearchAndSortKeepTheirRulesAcrossKeystrokes) {
    AccountOrdersTableWorkspace workspace;
    workspace.resize(1240, 700);
    // Two symbols occur in both cases, one of them with a letter outside ASCII, and the quantities
    // alternate between 2 and 1 so that sorting by them leaves ties.
    workspace.setOrders(ordersOf({{"SPY", 2}, {"spy", 1}, {"\u00DCNI", 2}, {"\u00FCni", 1}, {"QQQ", 2}}));
    auto* search = workspace.findChild<QLineEdit*>("workspaceSearch");
    ASSERT_NE(search, nullptr);

    // Newest first; then Qty descending, equal quantities in the rows' own order.
    struct Case {
        QString search;
        int column;
        Qt::SortOrder order;
        QStringList shown;
    };
    // The order of the cases matters, because a search starts from what the one before left.
    // Sorting Qty downwards gives 1, 3, 5 and then 2, 4; simply reversing the upward result would
    // have given 5, 3, 1, 4, 2, with the ties turned round.
    const Case cases[] = {
        {"", 0, Qt::DescendingOrder, {"order-5", "order-4", "order-3", "order-2", "order-1"}},
        {"", 3, Qt::DescendingOrder, {"order-1", "order-3", "order-5", "order-2", "order-4"}},
        {"", 3, Qt::AscendingOrder, {"order-2", "order-4", "order-1", "order-3", "order-5"}},
        {"sp", 3, Qt::DescendingOrder, {"order-1", "order-2"}},
        {"s", 0, Qt::DescendingOrder, {"order-2", "order-1"}},
        {"sp", 0, Qt::DescendingOrder, {"order-2", "order-1"}}, // a keystroke sorts what passes anew
        {"S", 3, Qt::DescendingOrder, {"order-1", "order-2"}},
        {"\u00FCNI", 0, Qt::AscendingOrder, {"order-3", "order-4"}}, // case is ignored beyond ASCII too
        {"uni", 0, Qt::AscendingOrder, {}},                           // accents are not
        {"spy ", 0, Qt::AscendingOrder, {"order-1", "order-2"}},      // nor is a trailing space dropped
        {"", 1, Qt::AscendingOrder, {"order-5", "order-1", "order-2", "order-3", "order-4"}}, // code-point order
    };
    for (const auto& c : cases) {
        // The sort is set before the text, so the rows that the new search lets in or drops have
        // to fall into place without another call to sort.
        workspace.table()->sortByColumn(c.column, c.order);
        search->setText(c.search);
        EXPECT_EQ(workspace.visibleRowIDs(), c.shown) << c.search.toStdString() << " by column " << c.column;
    }

    // A keystroke that leaves the selection where it was keeps its form; new rows make a new one.
    search->clear();
    // The last case left the table sorted by symbol, with QQQ first, so row 1 is SPY, order-1.
    workspace.table()->selectRow(1);
    ASSERT_EQ(workspace.state().selectedRowID(), "order-1");
    const auto* form = workspace.detailForm();
    ASSERT_NE(form, nullptr);
    search->setText("s");
    search->setText("sp");
    // Compares the pointer, not the content: "s" and "sp" both keep order-1, so its form must not
    // be rebuilt while the user types.
    EXPECT_EQ(workspace.detailForm(), form);
    workspace.setOrders(ordersOf({{"SPY", 3}}));
    // The new list has an order-1 too, with quantity 3 instead of 2. The selected id is the same,
    // but the old form would go on showing the old order.
    EXPECT_NE(workspace.detailForm(), form);
}

// Two workspaces of one size are compared, one of which has never held the wide quantity, so no
// pixel widths that depend on the font need to be written down.
TEST_F(WorkspaceTest, ColumnsFitTheRowsNowShownNotTheRowsBefore) {
    const auto quantities = [](double quantity) { return ordersOf({{"SPY", quantity}, {"QQQ", 1}}); };
    const auto widths = [](const AccountOrdersTableWorkspace& workspace) {
        std::vector<int> result;
        for (int column = 0; column < workspace.table()->model()->columnCount(); ++column) {
            result.push_back(workspace.table()->columnWidth(column));
        }
        return result;
    };
    AccountOrdersTableWorkspace fresh;
    fresh.resize(1240, 700);
    fresh.setOrders(quantities(1));
    AccountOrdersTableWorkspace reused;
    reused.resize(1240, 700);
    reused.setOrders(quantities(123456789));
    const auto wide = widths(reused);
    reused.setOrders(quantities(1));
    EXPECT_EQ(widths(reused), widths(fresh));
    // Guards the comparison above: if nine digits did not change the widths, equal widths would
    // prove nothing.
    EXPECT_NE(widths(reused), wide);
    // A search that hides the wide row narrows its column as well.
    reused.setOrders(quantities(123456789));
    reused.findChild<QLineEdit*>("workspaceSearch")->setText("QQQ");
    // The fresh table gets the same search, so both show the single QQQ row with quantity 1.
    fresh.findChild<QLineEdit*>("workspaceSearch")->setText("QQQ");
    EXPECT_EQ(widths(reused), widths(fresh));
}

// The demo account's orders and transactions at the width the Account
// section has in a 1280 by 800 window (the sidebar at its widest, 280 px):
// the instrument, the side and the status read whole in every row.
TEST_F(WorkspaceTest, TheDemoRowsReadWholeInADefaultWindow) {
    // The clock is declared before the peers that hold a pointer to it, so it is destroyed after
    // them.
    Clock::ManualClock clock(*Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::allowed));
    Testing::DemoPeers peers({.clock = &clock, .tickInterval = std::chrono::milliseconds(0)});
    std::vector<Schemas::Order> orders;
    std::vector<Schemas::Transaction> transactions;
    // Joins the rows of the demo's accounts into one list, as the workspace shows them together.
    for (const auto& rows : peers.schwab().orders) {
        for (const auto& json : rows) {
            orders.push_back(fromJson<Schemas::Order>(json));
        }
    }
    for (const auto& rows : peers.schwab().transactions) {
        for (const auto& json : rows) {
            transactions.push_back(fromJson<Schemas::Transaction>(json));
        }
    }
    // With no rows the width checks would pass without measuring anything.
    ASSERT_FALSE(orders.empty());
    ASSERT_FALSE(transactions.empty());
    const QSize section(1280 - 280, 800 - 160);
    // Returns the texts that do not fit rather than a flag, so a failure names the cells. Only the
    // main line of a cell is measured; its second line may still be shortened.
    const auto unreadable = [](const QTableView& table, const std::vector<int>& columns) {
        QStringList cut;
        QStyleOptionViewItem option;
        // The delegate measures with the option's widget, so it must be the table whose column
        // widths are compared.
        option.widget = &table;
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            for (const int column : columns) {
                const auto index = table.model()->index(row, column);
                if (AccountCellDelegate::mainLineWidth(option, index) > table.columnWidth(column)) {
                    cut << index.data().toString();
                }
            }
        }
        return cut;
    };
    AccountOrdersTableWorkspace ordersWorkspace;
    ordersWorkspace.resize(section);
    // Showing the widget activates its layouts, so the table has its real width by the time the
    // rows arrive.
    ordersWorkspace.show();
    ordersWorkspace.setOrders(orders);
    EXPECT_EQ(unreadable(*ordersWorkspace.table(), {1, 2, 5}), QStringList()) << "instrument, side and status";
    AccountTransactionsTableWorkspace transactionsWorkspace;
    transactionsWorkspace.resize(section);
    transactionsWorkspace.show();
    transactionsWorkspace.setTransactions(transactions);
    EXPECT_EQ(unreadable(*transactionsWorkspace.table(), {1, 2}), QStringList()) << "instrument and effect";
}

// The demo account's transactions in a laptop's window, 1240 and 1280 wide
// (the sidebar at its widest): every order number and every time reads whole,
// so does a dividend's kind, and the table fits without a sideways scroll.
TEST_F(WorkspaceTest, TransactionsReadWholeAtLaptopWidths) {
    Clock::ManualClock clock(*Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::allowed));
    Testing::DemoPeers peers({.clock = &clock, .tickInterval = std::chrono::milliseconds(0)});
    std::vector<Schemas::Transaction> transactions;
    for (const auto& rows : peers.schwab().transactions) {
        for (const auto& json : rows) {
            transactions.push_back(fromJson<Schemas::Transaction>(json));
        }
    }
    ASSERT_FALSE(transactions.empty());
    // Less the 280 px sidebar, the workspace is 960 and then 1000 px wide.
    for (const int window : {1240, 1280}) {
        // Adds the window width to a failure message, since both rounds run the same checks.
        SCOPED_TRACE(window);
        AccountTransactionsTableWorkspace workspace;
        workspace.resize(window - 280, 800 - 160);
        workspace.show();
        workspace.setTransactions(transactions);
        const auto& table = *workspace.table();
        QStyleOptionViewItem option;
        option.widget = &table;
        const int time = 0;
        const int effect = 2;
        const int order = 7;
        // Pins the column number to its title: if columns are moved, the test stops here instead
        // of measuring the wrong one.
        ASSERT_EQ(table.model()->headerData(order, Qt::Horizontal).toString(), QStringLiteral("Order"));
        QStringList cut;
        bool dividendShown = false;
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            for (const int column : {time, order}) {
                const auto index = table.model()->index(row, column);
                // Uses the cell's whole size hint where the demo test above measures the main line
                // alone, so the time and order columns are held to a stricter rule.
                if (table.itemDelegate()->sizeHint(option, index).width() > table.columnWidth(column)) {
                    cut << index.data().toString() + QLatin1Char(' ') + index.data(secondaryTextRole).toString();
                }
            }
            const auto kind = table.model()->index(row, effect);
            // The kind is the second line of the effect column. Other kinds may be shortened
            // there; a dividend's must fit.
            if (kind.data(secondaryTextRole).toString() == QStringLiteral("Dividend")) {
                dividendShown = true;
                if (table.itemDelegate()->sizeHint(option, kind).width() > table.columnWidth(effect)) {
                    cut << kind.data(secondaryTextRole).toString();
                }
            }
        }
        EXPECT_EQ(cut, QStringList());
        // Without this, a demo that no longer held a dividend would skip the check above
        // unnoticed.
        EXPECT_TRUE(dividendShown) << "the demo's dividend reads as a dividend";
        int total = 0;
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            total += table.columnWidth(column);
        }
        // The viewport leaves out the frame and any vertical scroll bar, so this compares the
        // columns with the room they really have.
        EXPECT_LE(total, table.viewport()->width()) << "the table scrolls sideways";
    }
}

TEST_F(WorkspaceTest, TheTransactionsWorkspaceSortsTextIgnoringCaseWithDigitsByValue) {
    // Time, type and amount are the same for the three rows, so that the description or the order
    // number alone decides a sort.
    const auto make = [](int id, const char* description, const char* orderId) {
        return fromJson<Schemas::Transaction>(Json{{"activityId", id}, {"description", description}, {"type", "TRADE"},
                                                   {"orderId", std::stoll(orderId)}, {"netAmount", 0},
                                                   {"time", "2025-03-03T15:00:00Z"}});
    };
    AccountTransactionsTableWorkspace workspace;
    workspace.setTransactions({make(1, "b", "10"), make(2, "B", "9"), make(3, "a", "100")});
    // All three share one time: the newest-first sort keeps their order.
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"activity-1", "activity-2", "activity-3"}));
    workspace.table()->sortByColumn(1, Qt::AscendingOrder);
    // With case ignored, a comes first and the equal b and B keep their order: 3, 1, 2. This
    // differs from the orders table, where B would lead.
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"activity-3", "activity-1", "activity-2"}));
    workspace.table()->sortByColumn(7, Qt::AscendingOrder);
    // Compared as plain text, #10 and #100 would come before #9; comparing runs of digits by value
    // puts 9 first.
    EXPECT_EQ(workspace.visibleRowIDs(), (QStringList{"activity-2", "activity-1", "activity-3"})); // #9, #10, #100

    auto* form = qobject_cast<AccountTransactionDetailForm*>(workspace.detailForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->groupTitles(), (QStringList{"", "Overview"}));
    // Looks at the first three labels only, so rows further down can change without breaking this.
    EXPECT_EQ(form->rowLabels().mid(0, 3), (QStringList{"Net Amount", "Type", "Status"}));

    // Filters that nothing matches show the panel with Clear Filters.
    workspace.setFilter({.status = "VALID"});
    EXPECT_TRUE(workspace.visibleRowIDs().isEmpty());
    auto* noMatches = workspace.findChild<QWidget*>("workspaceNoMatches");
    ASSERT_NE(noMatches, nullptr);
    // As the workspace is not shown here, the panel is asked whether it was hidden, not whether it
    // can be seen.
    EXPECT_FALSE(noMatches->isHidden());
    // The total still counts the filtered rows, so an empty table reads as filtered and not as
    // having no transactions.
    EXPECT_EQ(workspace.statusLine(), "0 of 3 transactions");
}

} // namespace
