// What the Account screens show, computed without widgets: the account and
// position summaries, the order and transaction rows with their legs, fills,
// executions and fees, and the texts of every format, in US English.
#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountInfo.h"
#include "Corvak/Account/AccountOrderRow.h"
#include "Corvak/Account/AccountPositionTables.h"
#include "Corvak/Account/AccountStatusStyle.h"
#include "Corvak/Account/AccountTransactionRow.h"

#include "JsonValues.h"

#include <QLocale>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using AccountJson::fromJson;
using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

// Checks the texts and values behind the Account screens with no widget and no broker. Most tests
// decode a JSON value as the broker would send it, build the row or summary from it and compare
// its fields; the format tests call the formatting functions directly over tables of cases. The
// fixture sets the default locale to US English for each test, since the expected currency, number
// and date texts depend on it, and sets it to the C locale afterwards.
class RowTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// A label is split at its underscores and each word is capitalised. In these cases "or" and "to"
// go lower case except at the start, and words of two characters such as UR and C2 keep their
// capitals while OCO, with three, becomes Oco. An empty code reads as a dash, but one made only of
// underscores leaves an empty text.
TEST_F(RowTest, FormatsFollowTheirRules) {
    struct Case {
        QString actual;
        QString expected;
    };
    // The sign of a currency amount is chosen after rounding to cents: -0.004 becomes $0.00
    // without a minus, and 0.006 becomes +$0.01. A percentage always has a sign here, zero
    // included, and one decimal, unless that would hide a change: -0.04 would round to zero and so
    // gets two decimals. Filter values lose the dash and the duplicates and sort by character
    // code, which puts B before a.
    const Case cases[] = {
        {AccountFormat::displayLabel("GOOD_TILL_CANCEL"), "Good Till Cancel"},
        {AccountFormat::displayLabel("FILL_OR_KILL"), "Fill or Kill"},
        {AccountFormat::displayLabel("SELL_TO_OPEN"), "Sell to Open"},
        {AccountFormat::displayLabel("AWAITING_UR_OUT"), "Awaiting UR Out"},
        {AccountFormat::displayLabel("TO_OPEN"), "TO Open"}, // a minor word first stays a short word
        {AccountFormat::displayLabel("OCO"), "Oco"},
        {AccountFormat::displayLabel("C2"), "C2"},
        {AccountFormat::displayLabel("COLLECTIVE_INVESTMENT"), "Collective Investment"},
        {AccountFormat::displayLabel(""), "\u2014"},
        {AccountFormat::displayLabel("\u2014"), "\u2014"},
        {AccountFormat::displayLabel("__"), ""},
        {AccountFormat::quantityText(1234.5), "1,234.5"},
        {AccountFormat::quantityText(-3), "-3"},
        {AccountFormat::quantityText(0.126), "0.13"},
        {AccountFormat::currencyText(1234.56), "$1,234.56"},
        {AccountFormat::currencyText(-12.5), "-$12.50"},
        {AccountFormat::signedCurrencyText(0), "$0.00"},
        {AccountFormat::signedCurrencyText(-0.0), "$0.00"},
        {AccountFormat::signedCurrencyText(-0.004), "$0.00"},
        {AccountFormat::signedCurrencyText(0.006), "+$0.01"},
        {AccountFormat::signedCurrencyText(250), "+$250.00"},
        {AccountFormat::signedCurrencyText(-12.5), "-$12.50"},
        {formatCurrencyWholeDollars(1234.56), "$1,235"},
        {AccountFormat::signedPercentText(1.234), "+1.2%"},
        {AccountFormat::signedPercentText(0), "+0.0%"},
        {AccountFormat::signedPercentText(-0.04), "-0.04%"},
        {AccountFormat::signedPercentText(0.004), "+0.00%"},
        {AccountFormat::signedPercentText(-2.56), "-2.6%"},
        {AccountFormat::maskedAccountText(QString("123456789")), "\u2022\u2022\u20226789"},
        {AccountFormat::maskedAccountText(QString("1234")), "1234"},
        {AccountFormat::maskedAccountText(QString()), "\u2014"},
        {AccountFormat::maskedAccountText(std::nullopt), "\u2014"},
        {AccountFormat::decimalText(1), "1.0"},
        {AccountFormat::decimalText(0.25), "0.25"},
        {AccountFormat::filterValues({"b", "B", "a", "\u2014", "b"}).join(","), "B,a,b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    // An order of 17:47 UTC on 10 June 2025 was entered at 1:47 PM in New
    // York, whatever the computer's zone (Kolkata in the one-process pass).
    const auto entered = Clock::fromEpochMilliseconds(1'749'577'620'000);
    EXPECT_EQ(AccountFormat::dateTimeText(entered), "Jun 10, 2025, 1:47 PM ET");
    // The table's form leaves out the year and the zone; the zone stands in the column's title
    // instead, as the next check asks.
    EXPECT_EQ(AccountFormat::tableTimeText(entered), "Jun 10 1:47 PM");
    EXPECT_TRUE(AccountFormat::timeColumnTitle().contains(QStringLiteral("ET")));
    // A day of the account is New York's: 01:00 UTC on Saturday 7 June 2025
    // is still Friday evening there, whatever the computer's zone.
    const auto fridayEvening = Clock::fromEpochMilliseconds(1'749'258'000'000);
    EXPECT_EQ(AccountFormat::dayText(fridayEvening), "Jun 6, 2025");
    // The flag drops the year and must not move the day.
    EXPECT_EQ(AccountFormat::dayText(fridayEvening, false), "Jun 6");
    const auto now = Clock::fromEpochMilliseconds(1'741'359'600'000);
    // The present moment is passed in, so the texts don't depend on when the test runs.
    EXPECT_EQ(AccountFormat::relativeText(now - std::chrono::minutes(5), now), "5 minutes ago");
    // Here now is 10 AM in New York on 7 March 2025, and thirty hours earlier is 4 AM on the 6th.
    EXPECT_EQ(AccountFormat::relativeText(now - std::chrono::hours(30), now), "yesterday");
    EXPECT_EQ(AccountFormat::relativeText(now - std::chrono::seconds(10), now), "now");
}

// An option reads as its contract over its expiry, in every table of the
// section (its description only restates them); a side and a description
// take two short lines.
TEST_F(RowTest, OptionsReadAsTheirContractAndSidesTakeTwoShortLines) {
    using Lines = AccountFormat::CellLines;
    struct Case {
        Lines actual;
        Lines expected;
    };
    // An option symbol is a root padded to six characters, a date as yymmdd, C or P, and the
    // strike in thousandths over eight digits: 00452500 is 452.5. A symbol too short for that
    // form, like the fifth case, keeps its own text and description. A description that equals the
    // symbol is dropped, so AAPL does not appear twice. An instruction breaks before "to", and one
    // without it, such as SELL_SHORT, stays on one line.
    const Case cases[] = {
        {AccountFormat::instrumentLines("SPY   250620C00500000", "SPY option"), {"SPY $500 Call", "Jun 20, 2025"}},
        {AccountFormat::instrumentLines("QQQ   250613P00452500", "QQQ option"), {"QQQ $452.5 Put", "Jun 13, 2025"}},
        {AccountFormat::instrumentLines("AAPL", "APPLE INC"), {"AAPL", "APPLE INC"}},
        {AccountFormat::instrumentLines("AAPL", "AAPL"), {"AAPL", ""}},
        {AccountFormat::instrumentLines("SPY 25062", "SPY option"), {"SPY 25062", "SPY option"}},
        {AccountFormat::descriptionLines("QQQ quarterly dividend"), {"QQQ quarterly", "dividend"}},
        {AccountFormat::descriptionLines("ACH DEPOSIT"), {"ACH", "DEPOSIT"}},
        {AccountFormat::descriptionLines("Journal"), {"Journal", ""}},
        {AccountStatusStyle::instructionLines("SELL_TO_CLOSE"), {"Sell", "to Close"}},
        {AccountStatusStyle::instructionLines("BUY_TO_OPEN"), {"Buy", "to Open"}},
        {AccountStatusStyle::instructionLines("BUY_TO_COVER"), {"Buy", "to Cover"}},
        {AccountStatusStyle::instructionLines("SELL_SHORT"), {"Sell Short", ""}},
        {AccountStatusStyle::instructionLines("BUY"), {"Buy", ""}},
        {AccountStatusStyle::instructionLines("MULTI"), {"Multi-leg", ""}},
        {AccountStatusStyle::instructionLines("\u2014"), {"\u2014", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.text, c.expected.text);
        // The expected text is printed because all cases fail on the same line and the detail
        // alone may be empty.
        EXPECT_EQ(c.actual.detail, c.expected.detail) << c.expected.text.toStdString();
    }

    // A row shows its option as the contract, and the contract's words find it.
    const AccountOrderRow row(fromJson<Schemas::Order>(Json{
        {"orderId", 7}, {"status", "FILLED"},
        {"orderLegCollection", Json::array({Json{{"instruction", "SELL_TO_CLOSE"}, {"quantity", 2},
                                                 {"instrument", Json{{"assetType", "OPTION"},
                                                                     {"symbol", "SPY   250620C00500000"},
                                                                     {"description", "SPY option"}}}}})}}));
    EXPECT_EQ(row.instrument, (Lines{"SPY $500 Call", "Jun 20, 2025"}));
    // The broker's text holds neither the dollar sign nor the word Call, so the search text must
    // include the formatted contract.
    EXPECT_TRUE(row.searchText.contains("$500 Call")) << row.searchText.toStdString();

    // Positions and closed positions show an option in the same form, with
    // the account (in the summary over several accounts) after its expiry.
    PositionInfo option;
    option.symbol = QStringLiteral("QQQ   250718C00460000");
    option.description = QStringLiteral("QQQ option");
    option.assetType = QStringLiteral("OPTION");
    EXPECT_EQ(positionSymbolText(option), "QQQ $460 Call");
    // The description "QQQ option" gives way to the expiry, since the symbol parses as an option.
    EXPECT_EQ(positionDetailText(option), "Jul 18, 2025");
    option.account = QStringLiteral("\u2022\u2022\u20224567");
    // The account is added after a middle dot, and only when the position carries one; the check
    // above had none.
    EXPECT_EQ(positionDetailText(option), "Jul 18, 2025 \u00B7 \u2022\u2022\u20224567");
    const auto closedColumns = AccountClosedPositionsTable::columns();
    AccountClosedPosition closed;
    closed.symbol = "IWM   250620C00210000";
    closed.instrumentDescription = "ISHARES RUSSELL 2000 ETF 06/20/2025 $210 Call";
    // The description spells out its own date and strike, but the cell is read from the symbol:
    // 00210000 is a strike of 210.
    EXPECT_EQ(closedColumns[0].text(closed), "IWM $210 Call");
    EXPECT_EQ(closedColumns[0].secondary(closed), "Jun 20, 2025");
    // The same position with a stock's symbol shows that the form is chosen from the symbol, so
    // the second line goes back to the description.
    closed.symbol = "AAPL";
    closed.instrumentDescription = "APPLE INC";
    EXPECT_EQ(closedColumns[0].text(closed), "AAPL");
    EXPECT_EQ(closedColumns[0].secondary(closed), "APPLE INC");
}

// A position's Day % is today's change over its value at the last close,
// from the figures of its Day P/L, so the two agree in sign, and a small
// change shows its digits rather than "+0.0%".
TEST_F(RowTest, DayPercentComesFromTheDayProfitAndLoss) {
    struct Case {
        const char* name;
        double dayPL;
        double marketValue;
        double brokerPercent;
        const char* shown;
    };
    // The value at the last close is the market value less the day's change. A gain of 149.20 on
    // 9,897.20 is 149.20 / 9,748.00, or 1.5%. A short position at -500 that gained 50 stood at
    // -550, and its size is the divisor: 50 / 550 is 9.1%, still positive. In the last case -5
    // less -5 leaves zero to divide by, so the broker's own -1.26 is used. In the others the
    // broker's figure is ignored, even 0.3 against no change.
    const Case cases[] = {
        {"a small loss the broker rounds up", -1.50, 9'897.20, 0.02, "-0.02%"},
        {"a gain", 149.20, 9'897.20, 0.0, "+1.5%"},
        {"a short position that gained", 50.0, -500.0, 0.0, "+9.1%"},
        {"no change", 0.0, 1'000.0, 0.3, "+0.0%"},
        {"nothing to compare with", -5.0, -5.0, -1.26, "-1.3%"},
    };
    for (const auto& c : cases) {
        const auto position = fromJson<Schemas::Position>(
            Json{{"longQuantity", 1}, {"marketValue", c.marketValue}, {"currentDayProfitLoss", c.dayPL},
                 {"currentDayProfitLossPercentage", c.brokerPercent},
                 {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "AAPL"}}}});
        const PositionInfo info(position);
        EXPECT_EQ(info.currentDayPLPercentText(), c.shown) << c.name;
        // Colour follows the sign, so the two cells must agree in tone as well, also where the
        // broker's percentage has the opposite sign.
        EXPECT_EQ(marketToneOf(info.currentDayPLPercent), marketToneOf(info.currentDayPL)) << c.name;
    }
}

TEST_F(RowTest, ClosedPositionsShowTheirAccountMaskedAsEveryScreenDoes) {
    const auto columns = AccountClosedPositionsTable::columns();
    // Found by its title, so the test does not depend on where the column stands.
    const auto account = std::find_if(columns.begin(), columns.end(), [](const auto& c) { return c.title == "Account"; });
    ASSERT_NE(account, columns.end());
    struct Case {
        const char* stored;
        const char* shown;
    };
    // The stored text is already masked, with asterisks, and only those change to bullets. A text
    // without them passes through, and an empty one becomes a dash.
    const Case cases[] = {{"***4567", "\u2022\u2022\u20224567"}, {"1234", "1234"}, {"Unknown", "Unknown"}, {"", "\u2014"}};
    for (const auto& c : cases) {
        AccountClosedPosition position;
        position.accountNumberMasked = c.stored;
        EXPECT_EQ(account->text(position), QString::fromUtf8(c.shown)) << c.stored;
    }
}

TEST_F(RowTest, AccountSummariesTakeEachVariantsBalances) {
    // The figures are all different, so each expectation shows which field was read. The second
    // position has no instrument and only a short quantity.
    const auto margin = fromJson<Schemas::Account>(Json{{"securitiesAccount",
        Json{{"type", "MARGIN"}, {"accountNumber", "12345678"}, {"roundTrips", 1},
             {"positions", Json::array({Json{{"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "SPY"}}},
                                             {"longQuantity", 25}, {"currentDayProfitLoss", -12.5}},
                                        Json{{"shortQuantity", 3}}})},
             {"initialBalances", Json{{"liquidationValue", 900}, {"buyingPower", 111}, {"dayTradingBuyingPower", 222}}},
             {"currentBalances", Json{{"equity", 1000}, {"availableFundsNonMarginableTrade", 250}, {"availableFunds", 300}}}}}});
    const AccountInfo marginInfo(margin);
    EXPECT_EQ(marginInfo.type, "MARGIN");
    // No liquidation value in the current balances: the initial one, as the
    // saved history records it; the equity is not the account's value.
    EXPECT_EQ(marginInfo.liquidationValue, 900.0);
    // Cash is the amount available for non-marginable trades, 250, and is kept apart from the 300
    // of available funds.
    EXPECT_EQ(marginInfo.cashBalance, 250.0);
    EXPECT_EQ(marginInfo.availableFunds, 300.0);
    EXPECT_EQ(marginInfo.buyingPower, 111.0); // not in the current balances: the initial ones
    EXPECT_EQ(marginInfo.dayTradingBuyingPower, 222.0);
    ASSERT_EQ(marginInfo.positions.size(), 2u);
    // A position's id is its symbol and long quantity with a decimal.
    EXPECT_EQ(marginInfo.positions[0].id, "SPY25.0");
    // With no instrument the symbol is a dash, and the long quantity counts as zero; the 3 held
    // short does not enter the id.
    EXPECT_EQ(marginInfo.positions[1].id, "\u20140.0");
    // Long less short: 0 - 3.
    EXPECT_EQ(marginInfo.positions[1].signedQuantity(), -3.0);
    EXPECT_EQ(marginInfo.positions[0].currentDayPLText(), "-$12.50");

    // This account has initial balances only, so every figure has to come from them.
    const auto cash = fromJson<Schemas::Account>(Json{{"securitiesAccount",
        Json{{"type", "CASH"}, {"accountNumber", "1234"}, {"isDayTrader", true}, {"roundTrips", 3},
             {"initialBalances", Json{{"liquidationValue", 70}, {"cashBalance", 60}, {"cashAvailableForTrading", 55}}}}}});
    const AccountInfo cashInfo(cash);
    EXPECT_EQ(cashInfo.liquidationValue, 70.0); // no current balances: the initial ones
    // Taken from the cash available for trading, 55, not from the cash balance of 60.
    EXPECT_EQ(cashInfo.availableFunds, 55.0);
    // A cash account sends no buying power, and it counts as zero, so the sum below stays at the
    // margin account's 111.
    EXPECT_EQ(cashInfo.buyingPower, 0.0);

    const auto all = AccountInfo::allAccounts({margin, cash});
    EXPECT_EQ(all.type, "ALL");
    // One day trader among the accounts is enough; the margin account does not say it is one.
    EXPECT_TRUE(all.isDayTrader);
    // The larger of 1 and 3, not their sum of 4.
    EXPECT_EQ(all.roundTrips, 3);
    EXPECT_EQ(all.positions.size(), 2u);
    // Over several accounts each position says which account holds it.
    EXPECT_EQ(positionDetailText(all.positions[0]), QStringLiteral("\u2022\u2022\u20225678"));
    // The summary of a single account leaves the field empty, as there is no other account to tell
    // it from.
    EXPECT_TRUE(marginInfo.positions[0].account.isEmpty());
    auto described = all.positions[0];
    described.description = QStringLiteral("SPDR S&P 500 ETF");
    EXPECT_EQ(positionDetailText(described), QStringLiteral("SPDR S&P 500 ETF \u00B7 \u2022\u2022\u20225678"));
    // The combined form over one account adds no label either; it takes a second account for that.
    EXPECT_TRUE(AccountInfo::allAccounts({margin}).positions[0].account.isEmpty());
    // 900 from the margin account and 70 from the cash account, both out of the initial balances.
    EXPECT_EQ(all.liquidationValue, 970.0);
    EXPECT_EQ(all.buyingPower, 111.0);
    // An empty list has no largest value to take, so the round trips must come out as zero.
    EXPECT_EQ(AccountInfo::allAccounts({}).roundTrips, 0);
    EXPECT_EQ(AccountInfo(Schemas::Account{}).type, "");
}

TEST_F(RowTest, OrderRowsPickThePrimaryLegAndSummarise) {
    // Three legs of 1, -3 and 3 contracts: the second and third tie in size, which tests the
    // choice of the primary leg. The activity holds a dated execution without a quantity, then an
    // undated one with its own.
    const auto order = fromJson<Schemas::Order>(Json{
        {"orderId", 42}, {"accountNumber", 123456789}, {"status", "FILLED"}, {"orderType", "LIMIT"}, {"price", 2.5},
        {"enteredTime", "2025-03-04T19:05:00Z"}, {"tag", "   "}, {"orderStrategyType", "SINGLE"},
        {"complexOrderStrategyType", "NONE"}, {"cancelable", false},
        {"orderLegCollection", Json::array({
            Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", 1}, {"instrument", Json{{"assetType", "OPTION"}, {"symbol", "A"}}}},
            Json{{"instruction", "SELL_TO_OPEN"}, {"quantity", -3}, {"positionEffect", "OPENING"},
                 {"instrument", Json{{"assetType", "OPTION"}, {"symbol", "B"}, {"description", "  Bee  "}}}},
            Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", 3}, {"instrument", Json{{"assetType", "OPTION"}, {"symbol", "C"}}}}})},
        {"orderActivityCollection", Json::array({Json{{"quantity", 2}, {"executionLegs", Json::array({
            Json{{"price", 2.5}, {"time", "2025-03-04T19:06:00Z"}}, Json{{"quantity", 1}, {"price", 2.4}}})}}})}});
    const AccountOrderRow row(order);
    EXPECT_EQ(row.id, "order-42");
    // The primary leg is the one with the largest quantity regardless of sign, and the first of
    // equals wins, so B is chosen over C.
    EXPECT_EQ(row.displaySymbol, "B");
    // The spaces around the description are trimmed.
    EXPECT_EQ(row.displayDescription, "Bee");
    // The sign is kept for the row although it was ignored in choosing the leg.
    EXPECT_EQ(row.quantity, -3.0);
    // Only the primary leg states an effect, yet the row does not take that leg's OPENING for the
    // whole order.
    EXPECT_EQ(row.effect, "MULTI");
    EXPECT_EQ(row.account, "\u2022\u2022\u20226789");
    EXPECT_EQ(row.orderNumber, "#42");
    EXPECT_EQ(row.priceText, "$2.50");
    // A tag of nothing but spaces counts as none.
    EXPECT_FALSE(row.tag.has_value());
    // A leg's id is its index, instruction and quantity, which keeps apart legs that share an
    // instruction.
    EXPECT_EQ(row.legs[0].id, "0-BUY_TO_OPEN-1.0");
    // The first leg has no description, so its symbol takes the place.
    EXPECT_EQ(row.legs[0].description, "A");
    ASSERT_EQ(row.fills.size(), 2u);
    EXPECT_FALSE(row.fills[0].date.has_value()); // undated first
    EXPECT_EQ(row.fills[1].quantity, 2.0);       // the activity's quantity
    // The id keeps the execution's place in the broker's list, 0, though sorting has moved it to
    // second, so it doesn't depend on the order shown.
    EXPECT_EQ(row.fills[1].id, "fill-0-0-2.0-2.5");
    // The strategy, the complex strategy and whether the order can be cancelled. A value of NONE
    // or false is still shown as a line, because the broker did send it.
    ASSERT_EQ(row.metadata.size(), 3u);
    EXPECT_EQ(row.metadata[1].value, "None");
    EXPECT_EQ(row.metadata[2].value, "No");
    EXPECT_TRUE(row.searchText.contains("B Bee FILLED LIMIT")) << row.searchText.toStdString();
    EXPECT_TRUE(row.searchText.contains("   ")); // the untrimmed tag stays searchable

    // An order with almost nothing in it: every text needs something to show when its field is
    // missing.
    const AccountOrderRow bare(fromJson<Schemas::Order>(Json{{"orderType", "LIMIT"}, {"status", "WORKING"}}));
    EXPECT_EQ(bare.displaySymbol, "Order");
    EXPECT_EQ(bare.displayDescription, "Limit");
    EXPECT_EQ(bare.quantityText, "\u2014");
    // A missing price is a negative number in the row and reads as Market, even on a limit order.
    EXPECT_EQ(bare.price, -1.0);
    EXPECT_EQ(bare.priceText, "Market");
    EXPECT_EQ(bare.orderNumber, "\u2014");
    // Without an order number the id is put together from the time, status, type and symbol; a
    // missing time still gives a fixed number, and the missing symbol leaves the id ending in a
    // dash.
    EXPECT_EQ(bare.id, "order--62135596800.0-WORKING-LIMIT-");
    // The two leading spaces are the joins after an empty symbol and an empty description: the
    // word Order on screen is not searchable.
    EXPECT_TRUE(bare.searchText.startsWith("  WORKING"));
    const AccountOrderRow emptyLink(fromJson<Schemas::Order>(Json{{"destinationLinkName", ""}, {"requestedDestination", "AUTO"}}));
    // A link name that was sent empty still counts as sent, so the requested destination is not
    // used in its place.
    EXPECT_EQ(emptyLink.destination, "");
}

TEST_F(RowTest, TransactionRowsSplitExecutionsFromFees) {
    // One execution between two fees. The first fee has its value in cost and the second only in
    // amount, so the row must read both forms.
    const auto trade = fromJson<Schemas::Transaction>(Json{
        {"activityId", 9}, {"type", "TRADE"}, {"status", "VALID"}, {"accountNumber", "12345678"}, {"netAmount", -251.3},
        {"tradeDate", "2025-03-04T00:00:00Z"}, {"description", " Bought "}, {"activityType", "ACTIVITY_CORRECTION"},
        {"transferItems", Json::array({
            Json{{"feeType", "COMMISSION"}, {"cost", -0.65}},
            Json{{"amount", 1}, {"price", 2.5}, {"cost", -250}, {"positionEffect", "OPENING"},
                 {"instrument", Json{{"assetType", "OPTION"}, {"symbol", "SPY 250321C00580000"}}}},
            Json{{"feeType", "SEC_FEE"}, {"amount", -0.65}}})}});
    const AccountTransactionRow row(trade);
    EXPECT_EQ(row.id, "activity-9");
    // An item that names a fee type is a fee, and the rest are executions.
    ASSERT_EQ(row.executions.size(), 1u);
    ASSERT_EQ(row.fees.size(), 2u);
    EXPECT_EQ(row.fees[0].id, "fee-0-COMMISSION");
    EXPECT_EQ(row.fees[1].label, "Sec Fee");
    // The leading 1 is the item's place among all transfer items, fees included; this is the first
    // execution but the second item.
    EXPECT_EQ(row.executions[0].id, "1|SPY 250321C00580000|OPENING|1.0|2.5|-250.0");
    EXPECT_EQ(row.executions[0].summaryText(), "Qty 1 at $2.50");
    // Only executions count towards the effect, so the fees, which have none, do not turn it into
    // MULTI.
    EXPECT_EQ(row.effect, "OPENING");
    EXPECT_EQ(row.assetType, "OPTION");
    EXPECT_EQ(row.priceText, "$2.50");
    EXPECT_EQ(row.netAmountText, "-$251.30");
    EXPECT_EQ(row.grossExecutionText, "-$250.00");
    // The cost of -0.65 and the amount of -0.65. With the gross of -250.00 this makes up the net
    // amount of -251.30.
    EXPECT_EQ(row.totalFeesText, "-$1.30");
    EXPECT_EQ(row.account, "\u2022\u2022\u20225678");
    ASSERT_EQ(row.metadata.size(), 2u);
    EXPECT_EQ(row.metadata[0].value, "Activity Correction");
    // The description is trimmed before it is shown.
    EXPECT_EQ(row.metadata[1].value, "Bought");
    // Settlement is a day: the broker's midnight in New York shows no time.
    const AccountTransactionRow settled(fromJson<Schemas::Transaction>(
        Json{{"activityId", 10}, {"type", "TRADE"}, {"settlementDate", "2026-12-28T05:00:00+0000"}}));
    EXPECT_EQ(settled.settlementText, "Dec 28, 2026");
    // The raw effect stays as the broker's code, and the text on screen is a separate field; that
    // lets an expired option below read differently.
    EXPECT_EQ(row.effectText, "Opening");
    EXPECT_FALSE(row.expired);

    // An option the broker removed at its expiration reads as expired, not
    // as a closing at $0.00; an assignment's removal does not.
    const auto removal = [](const char* description) {
        // The rows differ in their description alone, so any difference in the result comes from
        // that wording.
        return AccountTransactionRow(fromJson<Schemas::Transaction>(Json{
            {"activityId", 11}, {"type", "RECEIVE_AND_DELIVER"}, {"description", description}, {"netAmount", 0},
            {"transferItems", Json::array({Json{{"amount", -3}, {"cost", 0}, {"price", 0}, {"positionEffect", "CLOSING"},
                                                {"instrument", Json{{"assetType", "OPTION"},
                                                                    {"symbol", "NVDA  250606C00152000"}}}}})}}));
    };
    const auto expired = removal("REMOVAL OF OPTION DUE TO EXPIRATION");
    EXPECT_TRUE(expired.expired);
    EXPECT_EQ(expired.effectText, "Expired");
    // The row is also found by the word it shows, which must therefore go into the search text.
    EXPECT_TRUE(expired.searchText.contains("Expired"));
    EXPECT_EQ(expired.instrument, (AccountFormat::CellLines{"NVDA $152 Call", "Jun 6, 2025"}));
    const auto assigned = removal("REMOVAL OF OPTION DUE TO ASSIGNMENT");
    EXPECT_FALSE(assigned.expired);
    EXPECT_EQ(assigned.effectText, "Closing");

    // No activity id, no date, no amount and no items: each field falls back on its own.
    const AccountTransactionRow bare(fromJson<Schemas::Transaction>(Json{{"type", "TRADE"}, {"orderId", 5}}));
    EXPECT_EQ(bare.displaySymbol, "Transaction");
    EXPECT_EQ(bare.displayDescription, "Trade");
    EXPECT_EQ(bare.eventText, "Date unavailable");
    // A missing amount is a dash and not $0.00, which would claim that the broker had sent zero.
    EXPECT_EQ(bare.netAmountText, "\u2014");
    EXPECT_EQ(bare.price, -1.0);
    // With no executions there is no gross to show, so the text is absent and not a zero.
    EXPECT_FALSE(bare.grossExecutionText.has_value());
    // Without an activity id the order's number, the time and the net amount make the id, with
    // fixed numbers for the missing time and amount.
    EXPECT_EQ(bare.id, "transaction-5--62135596800.0-0.0");

    // Quantities of 2 and -2 tie in size, and the first item wins although the second has a symbol
    // that could be shown.
    const AccountTransactionRow future(fromJson<Schemas::Transaction>(Json{{"transferItems", Json::array({
        Json{{"amount", 2}, {"positionEffect", "OPENING"}, {"instrument", Json{{"assetType", "FUTURE"}, {"symbol", "/ES"}}}},
        Json{{"amount", -2}, {"positionEffect", "CLOSING"}, {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "X"}}}}})}}));
    EXPECT_EQ(future.displaySymbol, "Instrument"); // first of the largest quantity; a FUTURE is not looked into
    EXPECT_EQ(future.assetType, "\u2014");
    // One execution opens and the other closes, so no single effect fits the row.
    EXPECT_EQ(future.effect, "MULTI");
    EXPECT_EQ(future.priceText, "\u2014");
    EXPECT_EQ(future.quantityText, "2");
}

// A dividend or an interest payment comes from the broker as a transfer of
// cash: its Activity Type says which it is, not "Transfer".
TEST_F(RowTest, ADividendsActivityTypeReadsAsADividend) {
    struct Case {
        const char* type;
        const char* activityType; // empty: none sent
        const char* description;
        const char* shown;        // empty: no Activity Type line
    };
    // For a dividend or interest payment the description decides, by whole words: DIV or DIVIDEND
    // makes a dividend, INT or INTEREST makes interest, and INTL counts as neither. When no word
    // decides, the label names both. Such a payment gets its line even when no activity type was
    // sent. The other types show the broker's activity type as it is, so the expiration stays a
    // Transfer, and a trade sent without one has no line.
    const Case cases[] = {
        {"DIVIDEND_OR_INTEREST", "TRANSFER", "QQQ quarterly dividend", "Dividend"},
        {"DIVIDEND_OR_INTEREST", "TRANSFER", "QUALIFIED DIVIDEND", "Dividend"},
        {"DIVIDEND_OR_INTEREST", "TRANSFER", "PR YR DIV REINVEST", "Dividend"},
        {"DIVIDEND_OR_INTEREST", "TRANSFER", "CREDIT INTEREST", "Interest"},
        {"DIVIDEND_OR_INTEREST", "", "SCHWAB1 INT 02/27-03/28", "Interest"},
        {"DIVIDEND_OR_INTEREST", "TRANSFER", "CASH IN LIEU", "Dividend or Interest"},
        {"DIVIDEND_OR_INTEREST", "TRANSFER", "INTL FUND DISTRIBUTION", "Dividend or Interest"},
        {"RECEIVE_AND_DELIVER", "TRANSFER", "REMOVAL OF OPTION DUE TO EXPIRATION", "Transfer"},
        {"TRADE", "EXECUTION", "Bought", "Execution"},
        {"TRADE", "", "Bought", ""},
    };
    for (const auto& c : cases) {
        Json transaction{{"activityId", 1}, {"type", c.type}, {"description", c.description}, {"netAmount", 14.62}};
        // The field is left out altogether when the case has none, as an empty string would be a
        // value that was sent.
        if (*c.activityType) {
            transaction["activityType"] = c.activityType;
        }
        const AccountTransactionRow row(fromJson<Schemas::Transaction>(transaction));
        const auto line = std::find_if(row.metadata.begin(), row.metadata.end(),
                                       [](const auto& item) { return item.label == "Activity Type"; });
        const QString shown = line == row.metadata.end() ? QString() : line->value;
        // A row without the line gives a null QString, which compares equal to the empty text
        // expected.
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.type << " " << c.description;
    }
}

} // namespace
