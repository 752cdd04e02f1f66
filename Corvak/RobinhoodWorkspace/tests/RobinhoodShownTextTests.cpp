// What the Robinhood pages show of a tool's answer, in an English (United
// States) locale: tools by what they read, money and prices with "$", accounts
// masked.
#include "Corvak/RobinhoodWorkspace/RobinhoodShownText.h"

#include "Corvak/RobinhoodWorkspace/RobinhoodBarViews.h"

#include "RobinhoodKit/RobinhoodValue.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Corvak::robinhoodShownText;
using RobinhoodKit::RobinhoodValue;

class RobinhoodShownTextTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

TEST_F(RobinhoodShownTextTest, ToolsReadAsWhatTheyRead) {
    const std::vector<std::pair<const char*, QString>> titles{
        {"get_accounts", QStringLiteral("Accounts")},
        {"get_portfolio", QStringLiteral("Portfolio")},
        {"get_equity_positions", QStringLiteral("Positions")},
        {"get_equity_orders", QStringLiteral("Orders")},
        {"get_equity_quotes", QStringLiteral("Quotes")},
        {"get_equity_historicals", QStringLiteral("Price history")},
        {"search", QStringLiteral("Symbol search")},
        // A tool without a name of its own, in words.
        {"get_sec_filing_facts", QStringLiteral("Sec filing facts")},
        {"list_things", QStringLiteral("List things")},
    };
    for (const auto& [tool, title] : titles) {
        EXPECT_EQ(Corvak::robinhoodToolTitle(tool), title) << tool;
    }
}

TEST_F(RobinhoodShownTextTest, MoneyCarriesItsDollarSignAndAccountsAreMasked) {
    struct Case {
        const char* key;
        RobinhoodValue value;
        std::optional<QString> shown;
    };
    const std::vector<Case> cases{
        {"account_number", RobinhoodValue(std::string("5XY126789")), QStringLiteral("\u2022\u2022\u20226789")},
        {"rhs_account_number", RobinhoodValue(std::string("5XY126789")), QStringLiteral("\u2022\u2022\u20226789")},
        {"Account", RobinhoodValue(std::string("5XY126789")), QStringLiteral("\u2022\u2022\u20226789")},
        {"market_value", RobinhoodValue(9897.2), QStringLiteral("$9,897.20")},
        {"average_buy_price", RobinhoodValue(std::string("185.01")), QStringLiteral("$185.01")},
        {"cash", RobinhoodValue(std::string("5,120.00")), QStringLiteral("$5,120.00")},
        {"realized_pnl", RobinhoodValue(-12.5), QStringLiteral("-$12.50")},
        {"previous_close", RobinhoodValue(std::string("243.70")), QStringLiteral("$243.70")},
        {"bid_price", RobinhoodValue(247.42), QStringLiteral("$247.42")},
        // Moments as the market's clock reads them.
        {"updated_at", RobinhoodValue(std::string("2025-06-13T16:00:00Z")), QStringLiteral("Jun 13, 2025, 12:00 PM ET")},
        {"updated_at", RobinhoodValue(std::string("soon")), QStringLiteral("soon")},
        // Not money: counts, sizes, percentages and ratios, and texts that are no number.
        {"ask_size", RobinhoodValue(300.0), QStringLiteral("300")},
        {"quantity", RobinhoodValue(40.0), QStringLiteral("40")},
        {"percent_change", RobinhoodValue(2.0), QStringLiteral("2")},
        {"price", RobinhoodValue(std::string("n/a")), QStringLiteral("n/a")},
        {"buying_power", RobinhoodValue(true), QStringLiteral("Yes")},
        {"symbol", RobinhoodValue(std::string("AAPL")), QStringLiteral("AAPL")},
        {"cash", RobinhoodValue(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(robinhoodShownText(c.key, c.value), c.shown) << c.key;
    }
}

TEST_F(RobinhoodShownTextTest, BarPricesAreDollarsUnlessTheyAreAnIndexsPoints) {
    RobinhoodKit::RobinhoodBars::Bar bar;
    bar.open = 235.07;
    bar.high = 1239.79;
    bar.low = 234.6;
    bar.close = 237.86;
    EXPECT_EQ(Corvak::RobinhoodBarTable::priceLine(bar, true), QStringLiteral("O $235.07  H $1,239.79  L $234.60  C $237.86"));
    EXPECT_EQ(Corvak::RobinhoodBarTable::priceLine(bar, false), QStringLiteral("O 235.07  H 1,239.79  L 234.60  C 237.86"));
}

TEST_F(RobinhoodShownTextTest, TheArgumentLineMasksTheAccount) {
    RobinhoodValue::Object arguments{{"account_number", RobinhoodValue(std::string("5XY126789"))},
                                     {"cursor", RobinhoodValue(std::string("abc"))},
                                     {"symbols", RobinhoodValue(RobinhoodValue::Array{RobinhoodValue(std::string("AAPL"))})}};
    EXPECT_EQ(Corvak::robinhoodShownArgumentSummary(arguments), QStringLiteral("\u2022\u2022\u20226789 \u00B7 AAPL"));
    EXPECT_FALSE(Corvak::robinhoodShownArgumentSummary({{"cursor", RobinhoodValue(std::string("abc"))}}));
}

} // namespace
